/*
 * Holds no count itself; each call derives fullness from the TimedRewardLimits snapshot for
 * ArtifactAd.
 */
#include "src/data/timed/ArtifactAdTimedValue.h"

#include "src/data/timed/TimedRewardLimits.h"

namespace game {

bool ArtifactAdTimedValue::isFullTimedValue() const {
    return TimedRewardLimits::getRewardSnapshot(TimedRewardId::ArtifactAd, false).availableCount > 0;
}

}  // namespace game
