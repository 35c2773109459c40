/*
 * Puts a free claim in front of the base row's paid purchase, with a timed reward counter telling
 * which of the two a click gets.
 */
#include "src/shop/rows/ItemPackagageNonIapFreeOnce.h"

#include "src/data/timed/TimedRewardLimits.h"

namespace game {

void ItemPackagageNonIapFreeOnce::loadData() {
    ItemPackageNonIap::loadData();
    if (const TimedRewardInfo* info = TimedRewardLimits::getRewardInfo(timedRewardId)) stepLimit = info->stepLimit;
}

void ItemPackagageNonIapFreeOnce::onEnable() {
    loadData();
    updateUi();
}

void ItemPackagageNonIapFreeOnce::reloadSnapshot() { snapshot = TimedRewardLimits::getRewardSnapshot(timedRewardId, false); }

bool ItemPackagageNonIapFreeOnce::isFreeClaimOpen() {
    reloadSnapshot();
    // Only an untouched counter is free: with a limit of 2, 2 available is open and 1 is not. The
    // first test keeps a row whose limit is still 0 from matching a count of 0.
    return stepLimit > 0 && snapshot.availableCount == stepLimit;
}

void ItemPackagageNonIapFreeOnce::updateUi() {
    updatePrice();
    reloadSnapshot();
    if (nodeFreeOnce) nodeFreeOnce->setPositive(isFreeClaimOpen());
}

void ItemPackagageNonIapFreeOnce::onClick() {
    loadData();
    if (!isFreeClaimOpen()) {
        ItemPackageNonIap::onClick();
        return;
    }
    TimedRewardLimits::countToNextReward(timedRewardId, 1);
    claim();
    updateUi();
}

void ItemPackagageNonIapFreeOnce::refreshNotification() {
    loadData();
    // hasNotification reads only the stored snapshot, so it is renewed here.
    reloadSnapshot();
}

}  // namespace game
