#pragma once
// The in-run reward record of a reward type.
#include "src/data/design/BoardAssets.h"

namespace game {

class RewardInGameHelper {
public:
    RewardInGameHelper() = delete;

    // The first record of that type, or null.
    static const RewardInGameAsset* getRewardAsset(RewardTypeInGame rewardTypeInGame);
    static void saveReward(const RewardInGameAsset&) {}
};

}  // namespace game
