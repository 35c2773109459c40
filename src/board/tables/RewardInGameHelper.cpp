/*
 * Finds an in-run reward record by scanning the design list.
 */
#include "src/board/tables/RewardInGameHelper.h"

#include "src/data/design/PersistenceAsset.h"

namespace game {

const RewardInGameAsset* RewardInGameHelper::getRewardAsset(RewardTypeInGame rewardTypeInGame) {
    // Iterating by reference matters: the returned address must point into the design list, not at
    // a loop copy.
    for (const RewardInGameAsset& reward : PersistenceAsset::instance().listRewardInGame)
        if (reward.rewardTypeInGame == rewardTypeInGame) return &reward;
    return nullptr;
}

}  // namespace game
