#pragma once
// The definition of a timed reward and what a query of it answers.
#include <cstdint>

#include "src/data/timed/TimedRewardId.h"

namespace game {

// FixedHour: uses per calendar day or week, full again at the period change. Interval: one step every
// timedHourEachStep hours, up to stepLimit.
enum class TimedStyle { FixedHour = 0, Interval = 1 };
enum class TimedCycle { Daily = 0, Weekly = 1 };

struct TimedRewardInfo {
    TimedRewardId rewardId = TimedRewardId::None;
    TimedStyle timedStyle = TimedStyle::FixedHour;
    // Interval: hours per step (above 0). FixedHour daily: the hour after midnight at which the day turns.
    float timedHourEachStep = 0;
    int stepLimit = 0;
    TimedCycle timedCycle = TimedCycle::Daily;

    TimedRewardInfo() = default;
    TimedRewardInfo(TimedRewardId rewardId_, TimedStyle timedStyle_, float timedHourEachStep_, int stepLimit_, TimedCycle timedCycle_)
        : rewardId(rewardId_), timedStyle(timedStyle_), timedHourEachStep(timedHourEachStep_), stepLimit(stepLimit_), timedCycle(timedCycle_) {}
};

struct TimedRewardSnapshot {
    // Steps available now.
    std::int32_t availableCount = 0;
    // Seconds to the next step or period change; 0 when not computed.
    std::int64_t secondsToNext = 0;
};

}  // namespace game
