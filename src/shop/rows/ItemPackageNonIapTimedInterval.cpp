/*
 * Sells a row only while its interval counter has a step. The counter is tested before the base
 * charges the price and again when the payment succeeds, and onRewarded() takes the step and
 * redraws the row and its countdown.
 */
#include "src/shop/rows/ItemPackageNonIapTimedInterval.h"

#include "engine/resources/TextTable.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void ItemPackageNonIapTimedInterval::onEnable() {
    if (!isLoaded) return;
    loadData();
    updateUi();
}

void ItemPackageNonIapTimedInterval::reloadSnapshot() { snapshot = TimedRewardLimits::getRewardSnapshot(timedRewardId, false); }

void ItemPackageNonIapTimedInterval::updateUi() {
    updatePrice();
    reloadSnapshot();
    if (uiCountdown) uiCountdown->updateCountdownStatus();
}

void ItemPackageNonIapTimedInterval::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    reloadSnapshot();
    if (snapshot.availableCount <= 0) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(engine::Texts::get(kWaitToast), kToastSeconds);
        return;
    }
    // The id is copied so that the later test needs no living row.
    const TimedRewardId id = timedRewardId;
    // The step may have gone to another purchase while an ad played.
    ItemPackageNonIap::checkToBuyProduct([id, onSuccessCallback = std::move(onSuccessCallback)] {
        if (TimedRewardLimits::getRewardSnapshot(id, false).availableCount <= 0) return;
        if (onSuccessCallback) onSuccessCallback();
    });
}

void ItemPackageNonIapTimedInterval::onRewarded() {
    // Taken before the base runs the row's action: ItemShopChest hangs its refresh there, and must
    // find the step gone to swap the row for the countdown.
    TimedRewardLimits::countToNextReward(timedRewardId, 1);
    updateUi();
    // The base runs the grant's action and raises the rewarded event.
    ItemPackageNonIap::onRewarded();
}

}  // namespace game
