/*
 * Remembers the previewed level, which callers step from through level(), and writes it to the
 * level text; the grade has no effect on the result.
 */
#include "src/lobby/progression/UiLobbyHeroStat.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void UiLobbyHeroStat::simulate(Grade, int level) {
    level_ = level;
    if (textLevel) textLevel->setText(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.level"), level));
}

}  // namespace game
