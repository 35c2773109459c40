#pragma once
// Counted uses per calendar day or week (FixedHour) and steps that accrue every N hours (Interval),
// keyed by TimedRewardId. Nothing is cached: every call reads the store and the local clock.
//
// Saved, per id (SaveKeys::timedPeriod / timedCount with the id's member name):
//   FixedHour  period: int, the day (yyyymmdd, the previous day before the turn hour) or the week
//              (week year × 100 + week) of the last use; count: int, uses left in that period.
//   Interval   period: text, the anchor date-time (culture form, fraction appended when there is one);
//              count: int, steps banked at the anchor.
// A missing FixedHour period reads full; a missing anchor reads 0. Unusable stored values (an
// impossible period, an anchor that does not parse, a negative count) are logged and read as missing.
#include <optional>
#include <string>
#include <vector>

#include "src/data/timed/TimedRewardInfo.h"

namespace game {

class TimedRewardLimits {
public:
    // The 42 built-in definitions, in registry order.
    static const std::vector<TimedRewardInfo>& builtInRewards();
    static const std::vector<TimedRewardInfo>& registry();

    // The first definition with the id, or null.
    static const TimedRewardInfo* getRewardInfo(TimedRewardId id);
    static int getAvailableRewardCount(const TimedRewardInfo& info);
    // secondsToNext only when nothing is available or alwaysIncludeTiming. An unregistered id gives an
    // empty snapshot and a logged error, here and below.
    static TimedRewardSnapshot getRewardSnapshot(TimedRewardId id, bool alwaysIncludeTiming);
    // Uses up steps (negative steps add) and returns what is left.
    static TimedRewardSnapshot countToNextReward(TimedRewardId id, int steps);
    // Restarts the reward now with nothing available.
    static TimedRewardSnapshot clearRemainingReward(TimedRewardId id);
    static int getStepLimitCount(const std::vector<TimedRewardId>& ids);
    static std::optional<std::string> getDisplayTimedCycle(TimedCycle cycle);
    static std::string getStringRewardLimitTimedCycle(TimedRewardId id);

    // Adds the quests' definitions (replacing those of an earlier call), takes the cumulative reward's
    // snapshot and seeds one artifact-ad reward when it has no anchor yet.
    static void lateInit(const std::vector<TimedRewardInfo>& questTimedInfos = {});

    static std::string getPeriodKey(TimedRewardId id);
    static std::string getCountKey(TimedRewardId id);
    // The period value a FixedHour definition compares with its stored one.
    static int currentPeriodValue(const TimedRewardInfo& info);
    static std::int64_t secondsToNextPeriod(const TimedRewardInfo& info);
    static std::int64_t secondsToNextStep(const TimedRewardInfo& info, int count);

private:
    static int countFixedHour(const TimedRewardInfo& info);
    static int countInterval(const TimedRewardInfo& info);
    static TimedRewardSnapshot consumeFixedHour(const TimedRewardInfo& info, int steps);
    static TimedRewardSnapshot consumeInterval(const TimedRewardInfo& info, int steps);
    static TimedRewardSnapshot clearFixedHour(const TimedRewardInfo& info);
    static TimedRewardSnapshot clearInterval(const TimedRewardInfo& info);
};

}  // namespace game
