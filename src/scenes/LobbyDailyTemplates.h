#pragma once
// The templates of the lobby's daily screens: the summon panel and its window, the card reveal, and the
// daily shop's offers; and the scenes that show each alone.
#include <string_view>

namespace game::scenekit {

inline constexpr std::string_view kSummonPanelTemplate = "templates/lobby/SummonPanel";
inline constexpr std::string_view kDailyShopTemplate = "templates/lobby/DailyShop";

void registerLobbyDailyTemplates();
void registerLobbyDailyScenes();

}  // namespace game::scenekit
