/*
 * Lets the first step of a period skip the charge: while the counter is still full a tap goes
 * straight to claim(), and afterwards it takes the base's paid path.
 */
#include "src/shop/rows/ItemPackageNidlFreeOnce.h"

#include "src/data/timed/TimedRewardLimits.h"

namespace game {

void ItemPackageNidlFreeOnce::onEnable() {
    loadData();
    updateUi();
}

bool ItemPackageNidlFreeOnce::isFreeClaimOpen() const {
    // With a limit of 3, 3 steps left is open and 2 is not; without the first test a limit of 0
    // would match 0 steps left.
    return stepLimit > 0 && TimedRewardLimits::getRewardSnapshot(timedRewardId, false).availableCount == stepLimit;
}

void ItemPackageNidlFreeOnce::updateUi() {
    ItemPackageNonIapDailyLimit::updateUi();
    if (nodeFreeOnce) nodeFreeOnce->setPositive(isFreeClaimOpen());
}

void ItemPackageNidlFreeOnce::onClick() {
    loadData();
    // The claim's onRewarded counts the step.
    if (isFreeClaimOpen())
        claim();
    else
        ItemPackageNonIapDailyLimit::onClick();
}

void ItemPackageNidlFreeOnce::refreshNotification() {
    loadData();
    snapshot = TimedRewardLimits::getRewardSnapshot(timedRewardId, false);
}

}  // namespace game
