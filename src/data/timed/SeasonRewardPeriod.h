#pragma once
// A timed offer marked as started, running while the period of its timed reward that began at the start
// lasts. The started flag is a bool under SaveKeys::seasonStarted(member name).
#include <cstdint>
#include <vector>

#include "src/data/timed/TimedRewardId.h"

namespace game {

struct SeasonRewardEntry {
    TimedRewardId rewardId = TimedRewardId::None;
    float value = 0;
    int count = 0;
};

class SeasonRewardPeriod {
public:
    // Nothing fills or reads it yet.
    static std::vector<SeasonRewardEntry>& listSeasonReward();

    // Uses one step of the timed reward and sets the flag. False (nothing written) for an id without a
    // timed reward definition.
    static bool startRewardPeriod(TimedRewardId id);
    static bool isSeasonStarted(TimedRewardId id);
    static bool isSeasonActivating(TimedRewardId id);
    static std::int64_t getSeasonSecondLeft(TimedRewardId id);
};

}  // namespace game
