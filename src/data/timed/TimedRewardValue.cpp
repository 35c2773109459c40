/*
 * Asks the limits anew on every call, so the answer follows store and clock.
 */
#include "src/data/timed/TimedRewardValue.h"

#include "src/data/timed/TimedRewardLimits.h"

namespace game {

bool TimedRewardValue::isFullTimedValue() const { return TimedRewardLimits::getRewardSnapshot(mId, false).availableCount > 0; }

}  // namespace game
