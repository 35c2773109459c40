/*
 * Builds the rows of one cycle and keeps their counts and screen order current. init makes a row
 * for each matching quest, and updateUi then counts and sorts from the flags the rows hold. Those
 * flags must be fresh, so OnEvent updates every row before it calls updateUi.
 */
#include "src/lobby/quests/PanelQuest.h"

#include "src/data/design/PersistenceAsset.h"

namespace game {

void PanelQuest::init() {
    listQuestAsset.clear();
    listItemQuest.clear();
    for (const QuestAsset& asset : PersistenceAsset::instance().listQuest) {
        if (asset.timedInfo.timedCycle != timedCycle) continue;
        // The pointer refers to the design list itself, so that list must outlive the panel and
        // stay in place.
        listQuestAsset.push_back(&asset);
        if (ItemQuest* item = itemTemplate.instantiate(layout.get())) {
            item->setData(this, asset);
            listItemQuest.emplace_back(item);
        }
    }
    updateUi();
}

void PanelQuest::updateUi() {
    readyClaimCount = 0;
    claimedCount = 0;
    for (const engine::Ref<ItemQuest>& ref : listItemQuest) {
        ItemQuest* item = ref.get();
        if (!item) continue;
        readyClaimCount += item->isReadyClaim ? 1 : 0;
        claimedCount += item->isClaimed ? 1 : 0;
    }
    // Only the sibling order changes, while listItemQuest keeps the design order. Each ready row
    // is moved to the very top in turn, so if A and B are both ready, B ends up above A.
    for (const engine::Ref<ItemQuest>& ref : listItemQuest) {
        ItemQuest* item = ref.get();
        if (!item) continue;
        if (item->isClaimed)
            item->gameObject()->transform()->setAsLastSibling();
        else if (item->isReadyClaim)
            item->gameObject()->transform()->setAsFirstSibling();
    }
}

void PanelQuest::OnEvent(OnQuestClaimed) {
    for (const engine::Ref<ItemQuest>& ref : listItemQuest)
        if (ItemQuest* item = ref.get()) item->updateUi();
    updateUi();
}

// Rows that are gone or unbound are skipped, and the result is null when no row has this id.
ItemQuest* PanelQuest::itemOf(TimedRewardId id) const {
    for (const engine::Ref<ItemQuest>& ref : listItemQuest)
        if (ItemQuest* item = ref.get(); item && item->questAsset && item->questAsset->timedInfo.rewardId == id) return item;
    return nullptr;
}

}  // namespace game
