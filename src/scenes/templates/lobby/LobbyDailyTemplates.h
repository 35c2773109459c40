#pragma once
// The templates of the lobby's daily screens: the summon panel and its window, the card reveal, the daily
// shop's offers, the stage window and the travel map; and the scenes that show each alone.
#include <string_view>

#include "engine/core/MathTypes.h"

namespace engine {
class Transform;
}

namespace game::scenekit {

inline constexpr std::string_view kSummonPanelTemplate = "templates/lobby/SummonPanel";
inline constexpr std::string_view kDailyShopTemplate = "templates/lobby/DailyShop";
// The dungeon screens' selection panel, placed on the stage window's dungeon tab when registered.
inline constexpr std::string_view kSelectDungeonPanelTemplate = "templates/lobby/PanelSelectDungeonV2";

void registerLobbyDailyTemplates();
// The world page's block of stage screens: the stage window, the travel map, the play modes and the story.
void lobbyStageEntrances(engine::Transform* parent, engine::Vector2 position);
void registerLobbyDailyScenes();

}  // namespace game::scenekit
