/*
 * Lays a stage's rewards out over a fixed row of cells in map order, hiding cells left over, and
 * writes the stage's name.
 */
#include "src/lobby/quests/ILvStageAchievement.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void ILvStageAchievement::setData(const StageAsset& asset, int index) {
    stageAsset = &asset;
    stageIndex = index;
    auto entry = asset.stageAchievementAsset.mapReward.begin();
    for (const engine::Ref<ILvStageAchievementReward>& ref : listReward) {
        ILvStageAchievementReward* cell = ref.get();
        // A missing cell uses up no reward: with the second of three cells gone, two rewards land
        // in the first and third.
        if (!cell) continue;
        const bool has = entry != asset.stageAchievementAsset.mapReward.end();
        cell->gameObject()->setActive(has);
        if (!has) continue;
        cell->setData(index, entry->first, entry->second);
        ++entry;
    }
    if (engine::Text* name = nameStage.get())
        name->setText(CommonUtils::FormatString(engine::Texts::get("stageAchievement.name"),
                asset.stageAchievementAsset.id, engine::Texts::get(asset.displayName)));
}

}  // namespace game
