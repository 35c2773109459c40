/*
 * Treats a used-up timed reward as a running offer. Starting takes one step and saves a flag; the
 * offer is then active while no step is available, and its time left is the wait for the next one.
 */
#include "src/data/timed/SeasonRewardPeriod.h"

#include <string>

#include "engine/platform/Debug.h"
#include "src/core/services/GameServices.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {

namespace {
struct SeasonRewards {
    std::vector<SeasonRewardEntry> list;
};
}  // namespace

std::vector<SeasonRewardEntry>& SeasonRewardPeriod::listSeasonReward() { return GameServices::current().get<SeasonRewards>().list; }

bool SeasonRewardPeriod::startRewardPeriod(TimedRewardId id) {
    if (!TimedRewardLimits::getRewardInfo(id)) {
        engine::Debug::logError("SeasonRewardPeriod: " + std::string(timedRewardIdName(id)) + " has no timed reward; not started");
        return false;
    }
    TimedRewardLimits::countToNextReward(id, 1);
    PrefsArrayStore::SetBool(SaveKeys::seasonStarted(timedRewardIdName(id)), true);
    PrefsArrayStore::Save();
    return true;
}

bool SeasonRewardPeriod::isSeasonStarted(TimedRewardId id) {
    return PrefsArrayStore::GetBool(SaveKeys::seasonStarted(timedRewardIdName(id)));
}

// StarterPack has a weekly limit of 1: starting it leaves 0, so it is active until the new week
// reads 1 again. The flag stays set after that.
bool SeasonRewardPeriod::isSeasonActivating(TimedRewardId id) {
    return isSeasonStarted(id) && TimedRewardLimits::getRewardSnapshot(id, false).availableCount == 0;
}

// Reads 0 once a step is available, because the snapshot then skips the timing.
std::int64_t SeasonRewardPeriod::getSeasonSecondLeft(TimedRewardId id) { return TimedRewardLimits::getRewardSnapshot(id, false).secondsToNext; }

}  // namespace game
