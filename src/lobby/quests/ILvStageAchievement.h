#pragma once
// One stage of the stage achievement list, with a chest per rewarded wave.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/design/BoardAssets.h"
#include "src/lobby/quests/ILvStageAchievementReward.h"

namespace game {

class ILvStageAchievement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameStage;
    std::vector<engine::Ref<ILvStageAchievementReward>> listReward;
    const StageAsset* stageAsset = nullptr;
    int stageIndex = 0;

    // Chest cell k takes the k-th rewarded wave; cells beyond the stage's waves are hidden.
    void setData(const StageAsset& asset, int index);
};

}  // namespace game
