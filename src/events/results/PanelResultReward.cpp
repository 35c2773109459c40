/*
 * Runs the reward row as two routines that share the cell list and a count of reveals in progress.
 * The reveal adds cells one by one, and the doubling waits until that count is zero before it
 * matches granted rewards to cells.
 */
#include "src/events/results/PanelResultReward.h"

#include <algorithm>

namespace game {

void PanelResultReward::showReward(std::vector<PackageItem> listReward) { startRoutine(revealCells(this, std::move(listReward))); }

void PanelResultReward::showDoubleReward(std::vector<PackageItem> listAdditionalReward) {
    startRoutine(doubleCells(this, std::move(listAdditionalReward)));
}

engine::Routine PanelResultReward::revealCells(PanelResultReward* self, std::vector<PackageItem> listReward) {
    // Raised before the first wait, so the opening delay counts as revealing too. Three rewards
    // appear after about 0.2, 0.4 and 0.6 seconds, and the count drops at about 0.8.
    ++self->revealing_;
    co_await engine::seconds(kFirstWait);
    for (const PackageItem& reward : listReward) {
        engine::Transform* parent = self->layoutItemReward ? self->layoutItemReward.get() : self->transform();
        if (ILvPackageReward* cell = self->itemRewardTemplate.instantiate(parent)) {
            cell->setData(reward, true, true);
            self->listItemReward_.emplace_back(cell);
        }
        co_await engine::seconds(kCellWait);
    }
    --self->revealing_;
}

engine::Routine PanelResultReward::doubleCells(PanelResultReward* self, std::vector<PackageItem> listAdditionalReward) {
    // A double asked for during the reveal waits for every cell to be there.
    engine::Ref<PanelResultReward> ref(self);
    co_await engine::until([ref] { return !ref || ref->revealing_ == 0; });
    // A copy, because the loop waits between cells and the member list may grow meanwhile.
    const std::vector<engine::Ref<ILvPackageReward>> cells = self->listItemReward_;
    for (const engine::Ref<ILvPackageReward>& ref : cells) {
        ILvPackageReward* cell = ref.get();
        if (!cell) continue;
        // Compares with the cell's stored reward, which doubling does not change.
        auto listed = std::find(listAdditionalReward.begin(), listAdditionalReward.end(), cell->packageReward);
        if (listed == listAdditionalReward.end()) continue;
        // One listed item doubles one cell, so two equal rewards double two cells, not one twice.
        listAdditionalReward.erase(listed);
        cell->onClaimOnceMore();
        co_await engine::seconds(kDoubleWait);
    }
}

}  // namespace game
