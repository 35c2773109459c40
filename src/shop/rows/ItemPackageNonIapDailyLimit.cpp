/*
 * Puts a step counter in front of the base row's purchase. A tap tests the counter,
 * checkToBuyProduct() tests it before the charge and once more before the callback, and
 * onRewarded() takes the step.
 */
#include "src/shop/rows/ItemPackageNonIapDailyLimit.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void ItemPackageNonIapDailyLimit::onEnable() {
    if (!isLoaded) return;
    loadData();
    updateUi();
}

void ItemPackageNonIapDailyLimit::loadData() {
    if (const TimedRewardInfo* info = TimedRewardLimits::getRewardInfo(timedRewardId)) stepLimit = info->stepLimit;
    ItemPackageNonIap::loadData();
}

void ItemPackageNonIapDailyLimit::reloadSnapshot() { snapshot = TimedRewardLimits::getRewardSnapshot(timedRewardId, false); }

void ItemPackageNonIapDailyLimit::updateUi() {
    updatePrice();
    reloadSnapshot();
    if (textLimit) textLimit->setText(CommonUtils::FormatString(engine::Texts::get(kLimitFormat), snapshot.availableCount, stepLimit));
}

// Tested at the moment of buying, not from the last refresh: a period may have turned since.
bool ItemPackageNonIapDailyLimit::hasPurchaseLeft() {
    reloadSnapshot();
    if (snapshot.availableCount > 0) return true;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(engine::Texts::get(kLimitReachedToast), kToastSeconds);
    return false;
}

void ItemPackageNonIapDailyLimit::onClick() {
    if (hasPurchaseLeft()) ItemPackageNonIap::onClick();
}

void ItemPackageNonIapDailyLimit::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    // onClick() has tested this already; the second test covers callers that come here directly,
    // and it must stand before the base charges anything.
    if (!hasPurchaseLeft()) return;
    engine::Ref<ItemPackageNonIapDailyLimit> self(this);
    // A step used by another path while an ad played must not be overrun.
    ItemPackageNonIap::checkToBuyProduct([self, onSuccessCallback = std::move(onSuccessCallback)] {
        ItemPackageNonIapDailyLimit* row = self.get();
        // Reads the counter afresh instead of the row's snapshot, which may date from before the
        // ad. If the row is gone this test is skipped and the callback decides for itself.
        if (row && TimedRewardLimits::getRewardSnapshot(row->timedRewardId, false).availableCount <= 0) return;
        if (onSuccessCallback) onSuccessCallback();
    });
}

void ItemPackageNonIapDailyLimit::onRewarded() {
    // The step is taken before the base raises its event and runs the row's action, so whatever
    // they refresh reads the reduced count. updateUi() comes last to show it on this row.
    TimedRewardLimits::countToNextReward(timedRewardId, 1);
    ItemPackageNonIap::onRewarded();
    updateUi();
}

}  // namespace game
