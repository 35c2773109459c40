/*
 * Builds a row for each listed stage and answers whether a chest can be claimed. The answer comes
 * from stored progress, so no window has to exist.
 */
#include "src/lobby/quests/PopupStageAchievement.h"

#include "src/data/design/PersistenceAsset.h"
#include "src/data/stages/StageHelper.h"

namespace game {

void PopupStageAchievement::start() {
    for (int i = 0; i < kStageCount; ++i) {
        // Stage assets are numbered from 1 and rows from 0, so i = 0 loads stage 1. A missing
        // asset leaves out its row without shifting the later indexes.
        const StageAsset* asset = PersistenceAsset::instance().getStage(i + 1);
        if (!asset) continue;
        if (ILvStageAchievement* row = stageAchievementTemplate.instantiate(content.get())) {
            row->setData(*asset, i);
            listStageAchievement.emplace_back(row);
        }
    }
}

bool PopupStageAchievement::hasClaimableChest() {
    for (int s = 0; s < kStageCount; ++s) {
        const StageAsset* asset = PersistenceAsset::instance().getStage(s + 1);
        if (!asset) continue;
        // The same test as State2 in ILvStageAchievementReward::state(), so both must change
        // together. The first match ends the search.
        for (const auto& [wave, rewards] : asset->stageAchievementAsset.mapReward)
            if (!StageHelper::isStageProgressionChestClaimed(s, wave) && StageHelper::getStageMaxPassedWaveNumber(s) >= wave) return true;
    }
    return false;
}

}  // namespace game
