#include "src/lobby/collections/UiLobbyRelicStat.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/lobby/progression/PopupInfoRelic.h"

namespace game {

void UiLobbyRelicStat::simulate(const RelicAsset& relic, int level) {
    level_ = level;
    if (textLevel) textLevel->setText(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.level"), level));
    // The same reading of a level as the relic window's, so both screens agree on what a level gives.
    if (textEffect) textEffect->setText(PopupInfoRelic::effectAtLevel(relic, level));
}

}  // namespace game
