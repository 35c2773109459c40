#pragma once
// The templates of the lobby's daily screens: quests with their star bar, achievements, stage chests, the
// talent tree, the research grid, the nickname and rating windows, and the entrances that open them.
#include <string_view>

#include "engine/core/MathTypes.h"

namespace engine {
class Transform;
}

namespace game::scenekit {

inline constexpr std::string_view kTalentTreeTemplate = "templates/lobby/TalentTree";
inline constexpr std::string_view kResearchGridTemplate = "templates/lobby/ResearchGrid";
inline constexpr std::string_view kItemQuestRow = "templates/rows/ItemQuest";
inline constexpr std::string_view kAchievementRow = "templates/rows/ILvAchievement";
inline constexpr std::string_view kStageAchievementRow = "templates/rows/ILvStageAchievement";
inline constexpr std::string_view kResearchCell = "templates/rows/ILvResearchAbility";

void registerLobbyProgressTemplates();
// The world page's buttons to quests, achievements, stage chests and the lucky spin, with the start-up
// helpers that ask for a name and a rating.
void lobbyProgressEntrances(engine::Transform* parent);
// The talent tab's buttons to the talent tree and the research grid.
void lobbyTalentPages(engine::Transform* parent);
// The talent tree's button to the research grid, which opens over parent.
void lobbyResearchEntrance(engine::Transform* parent, engine::Vector2 position);
// "Quests", "Achievements", "StageAchievements", "TalentTree", "Research", "NickName", "Rating".
void registerLobbyProgressScenes();

}  // namespace game::scenekit
