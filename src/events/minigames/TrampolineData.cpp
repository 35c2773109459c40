/*
 * Builds the effect text from the text table: the normal jump fills in its range, and other kinds
 * use a fixed text keyed by their enum name.
 */
#include "src/events/minigames/TrampolineData.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

std::string TrampolineData::getDescription() const {
    if (type != TrampolineType::NormalJump)
        return engine::Texts::get(std::string("minigame.tower.effect.") + enumName(type));
    // A range of 1 leaves the plural part empty; 2 or more inserts it.
    const std::string plural = jumpingRange >= 2 ? engine::Texts::get("minigame.tower.effect.plural") : std::string();
    return CommonUtils::FormatString(engine::Texts::get("minigame.tower.effect.NormalJump"), jumpingRange, plural);
}

}  // namespace game
