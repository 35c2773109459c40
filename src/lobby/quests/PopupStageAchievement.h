#pragma once
// The wave chests of the first stages, one row a stage.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/lobby/quests/ILvStageAchievement.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupStageAchievement : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupStageAchievement";
    static constexpr std::string_view kTemplateName = "PopupStageAchievement";
    static constexpr int kStageCount = 20;

    ComponentTemplate<ILvStageAchievement> stageAchievementTemplate;
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<ILvStageAchievement>> listStageAchievement;

    void start() override;
    // A claimable chest anywhere in the listed stages.
    static bool hasClaimableChest();
};

}  // namespace game
