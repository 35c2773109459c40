/*
 * Limits a store product to a number of purchases per period. The click reads the timed counter
 * and either starts the purchase or shows a toast; the success event, passed on by the base
 * class's OnEvent, uses up a step and redraws the row.
 */
#include "src/shop/rows/ItemPackageIapDailyLimit.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventRegister.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/IapPurchaseLimits.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void ItemPackageIapDailyLimit::awake() {
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
    // The address of packageType stands for the row here, so onDestroy has to pass the same one.
    IapPurchaseLimits::addRow(&packageType);
}

void ItemPackageIapDailyLimit::onDestroy() {
    EventRegister::StopEventListener<PurchaseSuccessEvent>(this);
    IapPurchaseLimits::removeRow(&packageType);
}

void ItemPackageIapDailyLimit::onEnable() {
    reloadLimit();
    // Before the first loadData only the limit is read; start() then loads the package and draws.
    if (isLoaded) updateUi();
}

void ItemPackageIapDailyLimit::reloadLimit() {
    // Without an entry for this id, the limit and cycle keep their former values.
    if (const TimedRewardInfo* info = TimedRewardLimits::getRewardInfo(timedRewardId)) {
        stepLimit = info->stepLimit;
        timedCycle = info->timedCycle;
    }
    snapshot = TimedRewardLimits::getRewardSnapshot(timedRewardId, false);
}

void ItemPackageIapDailyLimit::updateUi() {
    updatePrice();
    reloadLimit();
    if (!textLimit) return;
    const bool open = snapshot.availableCount > 0;
    textLimit->setText(CommonUtils::FormatString(engine::Texts::get(kLimitFormat),
                                                 TimedRewardLimits::getDisplayTimedCycle(timedCycle).value_or(""),
                                                 engine::Texts::get(open ? kStatusOpen : kStatusClosed), snapshot.availableCount,
                                                 stepLimit));
}

void ItemPackageIapDailyLimit::onClickButtonPurchase() {
    loadData();
    if (!packageAsset || !IapHelper::isValidPid(packageAsset->pid())) return;
    // Read again at the click, since the count may have changed after the label was drawn.
    reloadLimit();
    if (snapshot.availableCount > 0) {
        IapHelper::buyProduct(packageType);
    } else if (CanvasGlobal* canvas = CanvasGlobal::instance()) {
        canvas->showToast(engine::Texts::get(kLimitReachedToast), kToastSeconds);
    }
}

void ItemPackageIapDailyLimit::onPurchased() {
    // The step is used on success and not at the click, so a purchase that never succeeds costs
    // none.
    TimedRewardLimits::countToNextReward(timedRewardId, 1);
    updateUi();
}

}  // namespace game
