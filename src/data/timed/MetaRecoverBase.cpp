/*
 * Recovery follows one path: a snapshot gives the due steps, then grantSteps uses them up in
 * TimedRewardLimits and stores the raised value through the subclass hooks.
 */
#include "src/data/timed/MetaRecoverBase.h"

#include <algorithm>
#include <cstdint>

#include "src/data/timed/TimedRewardLimits.h"

namespace game {

void MetaRecoverBase::recheckRecovery() {
    if (!isFull()) claimAvailableSteps();
    // Ends the earlier poll first; otherwise each focus or resume would add another running loop.
    stopAllRoutines();
    startRoutine(checkToRecover());
}

void MetaRecoverBase::claimAvailableSteps() {
    const int n = TimedRewardLimits::getRewardSnapshot(entry(), false).availableCount;
    if (n > 0) grantSteps(n);
}

void MetaRecoverBase::grantSteps(int n) {
    if (n <= 0) return;
    TimedRewardLimits::countToNextReward(entry(), n);
    const std::int64_t current = currentValue();
    // Widened to 64 bits so the product cannot overflow before the cap cuts it: 18 + 2 * 5 = 28
    // under a cap of 20 gives 20.
    const std::int64_t filled = std::min<std::int64_t>(current + static_cast<std::int64_t>(n) * amountPerStep(), cap());
    // A grant never lowers a value that rose above the cap in the meantime (a purchase, a reward).
    storeAndShow(static_cast<int>(std::max(current, filled)));
}

engine::Routine MetaRecoverBase::checkToRecover() {
    for (;;) {
        co_await engine::seconds(1);
        while (!isFull()) {
            co_await engine::seconds(1);
            const TimedRewardSnapshot snapshot = TimedRewardLimits::getRewardSnapshot(entry(), false);
            // With no step available the snapshot fills secondsToNext, which sets the length of
            // the sleep below.
            if (snapshot.availableCount >= 1)
                grantSteps(snapshot.availableCount);
            else
                co_await engine::seconds(static_cast<double>(static_cast<float>(snapshot.secondsToNext)));
        }
    }
}

}  // namespace game
