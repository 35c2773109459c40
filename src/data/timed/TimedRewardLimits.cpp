/*
 * Works out how many uses of a timed reward are available and how long the next one takes, from
 * two saved values per reward and the clock. A FixedHour reward saves a day or week mark and the
 * uses left in it; an Interval reward saves an anchor time and a bank of steps, and what accrued
 * since is computed on reading. Public calls find the definition in the registry and branch on its
 * style. Entries handed to lateInit can be found only after it has run.
 */
#include "src/data/timed/TimedRewardLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/core/services/GameServices.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/timed/DateTimeHelper.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::Debug;
using engine::PlayerPrefs;
using engine::TimeSpan;
using Id = TimedRewardId;
using Style = TimedStyle;
using Cycle = TimedCycle;

// The limit line: cycle, markup by availability, available, limit.
constexpr const char* kAvailableMarkup = "<color=#7CFC00>";
constexpr const char* kEmptyMarkup = "<color=#FF5A5A>";

// The daily entries turn at midnight, as their hour is 0. An interval entry gives hours per step
// and the most steps held: Stamina gains one each half hour up to 6, so it fills in 3 hours. Its
// Daily cycle plays no part in counting and matters just for the limit text.
std::vector<TimedRewardInfo> makeBuiltIns() {
    auto daily = [](Id id, int limit) { return TimedRewardInfo(id, Style::FixedHour, 0, limit, Cycle::Daily); };
    auto weekly = [](Id id, int limit) { return TimedRewardInfo(id, Style::FixedHour, 0, limit, Cycle::Weekly); };
    auto interval = [](Id id, float hours, int limit) { return TimedRewardInfo(id, Style::Interval, hours, limit, Cycle::Daily); };
    return {
        daily(Id::DailyLogin, 1),           daily(Id::DailyShop, 1),
        daily(Id::Gold1, 3),                daily(Id::Gold2, 3),
        interval(Id::NormalChestAdFree, 6, 1), daily(Id::SpecialChestAdFree, 1),
        interval(Id::NormalRelicChestAdFree, 6, 1), daily(Id::SpecialRelicChestAdFree, 1),
        weekly(Id::MythicRelic1, 1),        weekly(Id::MythicHero1, 1),
        weekly(Id::StarterPack, 1),         weekly(Id::HeartBundle, 2),
        weekly(Id::LegendaryRelic1, 1),     daily(Id::DiamondShopAd, 3),
        daily(Id::HeartShopAd, 3),          daily(Id::HeartPack1, 3),
        daily(Id::HeartPack2, 3),           daily(Id::GoldShopAd, 1),
        daily(Id::GoldPack1, 3),            daily(Id::GoldPack2, 3),
        daily(Id::GoldenKeyPack1, 5),       daily(Id::GoldenKeyPack2, 3),
        daily(Id::ChallengeGorgeDungeonTicket, 1), daily(Id::DarkMazeDungeonTicket, 1),
        daily(Id::BossHuntDungeonTicket, 1), daily(Id::ResultDouble, 3),
        daily(Id::DailyDeal, 1),            daily(Id::FreeAdTicketWatchAd, 4),
        daily(Id::FreeAdTicket30Mins, 1),   daily(Id::FreeAdTicketBuyGem, 2),
        interval(Id::Stamina, 0.5f, 6),     interval(Id::RaidTicket, 3, 10),
        daily(Id::DiamondLobbyFree, 5),     interval(Id::CumulativeReward, 0.25f, 64),
        daily(Id::QuickCumulativeReward, 3), daily(Id::DailyQuestStar, 1),
        interval(Id::ArtifactAd, 4, 1),     daily(Id::SpinFree, 1),
        daily(Id::SpinAd, 5),               daily(Id::QdMakeIap, 1),
        interval(Id::PatrolReward, 12, 2),  daily(Id::PatrolRewardAds, 2),
    };
}

// Begins with the built-in list, so those rewards can be looked up before lateInit.
struct Registry {
    std::vector<TimedRewardInfo> list = makeBuiltIns();
};
std::vector<TimedRewardInfo>& entries() { return GameServices::current().get<Registry>().list; }

const TimedRewardInfo* findOrLog(Id id, const char* operation) {
    const TimedRewardInfo* info = TimedRewardLimits::getRewardInfo(id);
    if (!info) Debug::logError(std::string("TimedRewardLimits.") + operation + ": no timed reward " + std::string(timedRewardIdName(id)));
    return info;
}

// The inner max keeps the bounds in order, as std::clamp is undefined when the upper one is below
// the lower. The 64-bit input lets callers add a count and accrued steps without overflow.
int clampCount(std::int64_t value, int limit) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::max(limit, 0))); }

// Splits a mark by decimal places: 20240229 is year 2024, month 2, day 29. The month is tested
// before daysInMonth is asked about it.
bool isValidDayMark(int mark) {
    const int year = mark / 10000, month = mark / 100 % 100, day = mark % 100;
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DateTime::daysInMonth(year, month);
}
// 202405 is week 5 of 2024. A day mark such as 20240229 would read as year 202402 and is refused,
// which catches a reward whose cycle changed from daily to weekly.
bool isValidWeekMark(int mark) {
    const int year = mark / 100, week = mark % 100;
    return year >= 1 && year <= 9999 && week >= 1 && week <= 53;
}

// The stored period of a FixedHour reward; 0 when missing or not a period of its cycle (logged).
int storedPeriod(const TimedRewardInfo& info) {
    const std::string key = TimedRewardLimits::getPeriodKey(info.rewardId);
    const int mark = PlayerPrefs::getInt(key, 0);
    if (mark == 0) return 0;
    const bool valid = info.timedCycle == Cycle::Weekly ? isValidWeekMark(mark) : isValidDayMark(mark);
    if (!valid) {
        Debug::logError(key + " holds " + std::to_string(mark) + ", not a period; read as never used");
        // Zero makes countFixedHour give the full limit. Passed on as it is, a mark that is too
        // large would count as a later period and hold the reward at 0.
        return 0;
    }
    return mark;
}

int storedCount(const TimedRewardInfo& info) {
    const std::string key = TimedRewardLimits::getCountKey(info.rewardId);
    const int count = PlayerPrefs::getInt(key, 0);
    if (count < 0) {
        Debug::logError(key + " holds a negative count " + std::to_string(count) + "; read as 0");
        return 0;
    }
    return count;
}

// Empty and Unusable both count as no steps, but secondsToNextStep starts the clock only for Empty
// and leaves unreadable text in place until a use or a clear overwrites it.
struct Anchor {
    enum class State { Empty, Unusable, Set } state = State::Empty;
    DateTime time;
};

Anchor storedAnchor(const TimedRewardInfo& info) {
    const std::string key = TimedRewardLimits::getPeriodKey(info.rewardId);
    const std::string text = PlayerPrefs::getString(key, "");
    if (text.empty()) return {};
    if (auto time = DateTimeHelper::parse(text)) return {Anchor::State::Set, *time};
    Debug::logError(key + " holds \"" + text + "\", not a date-time");
    return {Anchor::State::Unusable, {}};
}

// One step of an Interval reward in ticks; 0 for a definition whose step is not a positive length.
std::int64_t stepTicks(const TimedRewardInfo& info) {
    const double hours = info.timedHourEachStep;
    // Written as a negated comparison so that NaN is refused along with zero and negative hours.
    if (!(hours > 0) || !std::isfinite(hours)) return 0;
    return std::llround(hours * static_cast<double>(TimeSpan::kTicksPerHour));
}

// Whole steps from the anchor to now, toward zero (negative when the clock is behind the anchor).
std::int64_t stepsSince(DateTime anchor, std::int64_t step) {
    // The step must not be 0; both callers test that first. With a 6-hour step, 13 hours since the
    // anchor give 2, and an anchor 13 hours ahead gives -2. The clamp below keeps the cast to an
    // integer in range.
    const double steps = std::trunc(static_cast<double>((Clock::now() - anchor).ticks()) / static_cast<double>(step));
    return static_cast<std::int64_t>(std::clamp(steps, -1e15, 1e15));
}

std::int64_t wholeStepSeconds(const TimedRewardInfo& info) { return static_cast<std::int64_t>(info.timedHourEachStep * 3600.0f); }

// Does not save by itself: callers save once afterwards, so the anchor and the bank belonging to
// it go out together.
void writeAnchor(const TimedRewardInfo& info, DateTime anchor, int banked) {
    PlayerPrefs::setString(TimedRewardLimits::getPeriodKey(info.rewardId), DateTimeHelper::toExactText(anchor));
    PlayerPrefs::setInt(TimedRewardLimits::getCountKey(info.rewardId), banked);
}

}  // namespace

// Kept apart from the registry, so lateInit can start again from an unextended list.
const std::vector<TimedRewardInfo>& TimedRewardLimits::builtInRewards() {
    static const std::vector<TimedRewardInfo> list = makeBuiltIns();
    return list;
}
const std::vector<TimedRewardInfo>& TimedRewardLimits::registry() { return entries(); }

std::string TimedRewardLimits::getPeriodKey(TimedRewardId id) { return SaveKeys::timedPeriod(timedRewardIdName(id)); }
std::string TimedRewardLimits::getCountKey(TimedRewardId id) { return SaveKeys::timedCount(timedRewardIdName(id)); }

// The first match wins, so a built-in hides an entry with the same id appended by lateInit. The
// pointer refers into the registry's vector and must not be kept across lateInit, which refills
// it. Some ids, None among the built-ins, have no definition and give null.
const TimedRewardInfo* TimedRewardLimits::getRewardInfo(TimedRewardId id) {
    for (const TimedRewardInfo& info : entries())
        if (info.rewardId == id) return &info;
    return nullptr;
}

int TimedRewardLimits::getAvailableRewardCount(const TimedRewardInfo& info) {
    return info.timedStyle == Style::Interval ? countInterval(info) : countFixedHour(info);
}

// The time is worked out when nothing is available or when asked for, and is 0 otherwise. This
// query can write: for an Interval reward with no anchor, secondsToNextStep stores the present
// time and so starts accrual.
TimedRewardSnapshot TimedRewardLimits::getRewardSnapshot(TimedRewardId id, bool alwaysIncludeTiming) {
    const TimedRewardInfo* info = findOrLog(id, "getRewardSnapshot");
    if (!info) return {};
    TimedRewardSnapshot snapshot;
    snapshot.availableCount = getAvailableRewardCount(*info);
    if (snapshot.availableCount < 1 || alwaysIncludeTiming)
        snapshot.secondsToNext = info->timedStyle == Style::Interval ? secondsToNextStep(*info, snapshot.availableCount) : secondsToNextPeriod(*info);
    return snapshot;
}

// Does not refuse when too few steps are available; the remainder stops at 0, so callers check the
// count first. A negative number of steps adds to what is left, which lateInit relies on.
TimedRewardSnapshot TimedRewardLimits::countToNextReward(TimedRewardId id, int steps) {
    const TimedRewardInfo* info = findOrLog(id, "countToNextReward");
    if (!info) return {};
    return info->timedStyle == Style::Interval ? consumeInterval(*info, steps) : consumeFixedHour(*info, steps);
}

TimedRewardSnapshot TimedRewardLimits::clearRemainingReward(TimedRewardId id) {
    const TimedRewardInfo* info = findOrLog(id, "clearRemainingReward");
    if (!info) return {};
    return info->timedStyle == Style::Interval ? clearInterval(*info) : clearFixedHour(*info);
}

// Sums the limits, not what is available now: Gold1 and HeartBundle give 3 + 2 = 5. Ids without a
// definition are skipped without a log, and a repeated id counts each time.
int TimedRewardLimits::getStepLimitCount(const std::vector<TimedRewardId>& ids) {
    int total = 0;
    for (TimedRewardId id : ids)
        if (const TimedRewardInfo* info = getRewardInfo(id)) total += info->stepLimit;
    return total;
}

std::optional<std::string> TimedRewardLimits::getDisplayTimedCycle(TimedCycle cycle) {
    switch (cycle) {
        case Cycle::Daily: return engine::Texts::get("timed.cycle.Daily");
        case Cycle::Weekly: return engine::Texts::get("timed.cycle.Weekly");
    }
    return std::nullopt;
}

// With two uses of Gold1 left, the text ends in 2/3 in the available markup; at 0 it switches to
// the empty one.
std::string TimedRewardLimits::getStringRewardLimitTimedCycle(TimedRewardId id) {
    const TimedRewardInfo* info = findOrLog(id, "getStringRewardLimitTimedCycle");
    if (!info) return {};
    const int available = getRewardSnapshot(id, false).availableCount;
    return getDisplayTimedCycle(info->timedCycle).value_or("") + " " + (available >= 1 ? kAvailableMarkup : kEmptyMarkup) +
           std::to_string(available) + "/" + std::to_string(info->stepLimit) + "</color>";
}

void TimedRewardLimits::lateInit(const std::vector<TimedRewardInfo>& questTimedInfos) {
    auto& list = entries();
    // Assigning instead of appending keeps a second call from doubling the entries.
    list = builtInRewards();
    list.insert(list.end(), questTimedInfos.begin(), questTimedInfos.end());
    // Called for its side effect: with no anchor stored, it plants one, so that steps begin to
    // accrue from now.
    getRewardSnapshot(TimedRewardId::CumulativeReward, false);
    // Taking -1 from an empty bank leaves 1, so a reward never used is available at once instead
    // of after its first 4 hours. The anchor written with it keeps later calls from granting
    // again.
    if (PlayerPrefs::getString(getPeriodKey(TimedRewardId::ArtifactAd), "").empty()) countToNextReward(TimedRewardId::ArtifactAd, -1);
}

// With a turn hour of 5, 03:00 on 2 March 2024 still gives 20240301, and 05:00 gives 20240302. The
// weekly mark ignores the turn hour.
int TimedRewardLimits::currentPeriodValue(const TimedRewardInfo& info) {
    const DateTime now = Clock::now();
    if (info.timedCycle == Cycle::Weekly) return DateTimeHelper::toWeekInt(now);
    // The day turns at the turn hour: before it, the period is still yesterday.
    const DateTime turn = now.date().addHours(info.timedHourEachStep);
    return DateTimeHelper::toDateInt(now >= turn ? now : now.addDays(-1));
}

std::int64_t TimedRewardLimits::secondsToNextPeriod(const TimedRewardInfo& info) {
    const DateTime now = Clock::now();
    if (info.timedCycle == Cycle::Weekly) return now.secondsUntilNextMonday();
    DateTime turn = now.date().addHours(info.timedHourEachStep);
    // Uses the same >= as currentPeriodValue, so that both turn at the same instant: with a turn
    // hour of 5, 03:00 gives 7200 seconds and 05:00 sharp gives a whole day.
    if (now >= turn) turn = turn.addDays(1);
    return (turn - now).wholeSeconds();
}

// Marks compare as plain numbers because the year leads. An older or absent mark means an unused
// period, whatever the saved count says.
int TimedRewardLimits::countFixedHour(const TimedRewardInfo& info) {
    const int stored = storedPeriod(info);
    const int current = currentPeriodValue(info);
    if (stored == 0 || stored < current) return std::max(info.stepLimit, 0);
    // The mark lies ahead of the clock, as after the clock was set back; nothing is available
    // until the clock reaches that period.
    if (stored > current) return 0;
    return clampCount(storedCount(info), info.stepLimit);
}

// The count must be read before the period is written, or an old count would pass for a current
// one. Gold1 with yesterday's mark and 0 left reads 3 today, so one use stores 2 under today's
// mark.
TimedRewardSnapshot TimedRewardLimits::consumeFixedHour(const TimedRewardInfo& info, int steps) {
    const std::int64_t c = static_cast<std::int64_t>(countFixedHour(info)) - steps;
    const int left = static_cast<int>(std::clamp<std::int64_t>(c, 0, INT32_MAX));
    // Count and period in one save: a crash between them would refund the use.
    PlayerPrefs::setInt(getCountKey(info.rewardId), left);
    PlayerPrefs::setInt(getPeriodKey(info.rewardId), currentPeriodValue(info));
    PrefsArrayStore::Save();
    return {left, c < 1 ? secondsToNextPeriod(info) : 0};
}

// The current mark is written with the zero because a zero under an older mark would read as the
// full limit.
TimedRewardSnapshot TimedRewardLimits::clearFixedHour(const TimedRewardInfo& info) {
    PlayerPrefs::setInt(getPeriodKey(info.rewardId), currentPeriodValue(info));
    PlayerPrefs::setInt(getCountKey(info.rewardId), 0);
    PrefsArrayStore::Save();
    return {0, secondsToNextPeriod(info)};
}

// Changes nothing in storage. Stamina with 2 banked and an anchor 70 minutes ago has 2 + 2 = 4 of
// 6; steps beyond the limit are cut off.
int TimedRewardLimits::countInterval(const TimedRewardInfo& info) {
    const std::int64_t step = stepTicks(info);
    const Anchor anchor = storedAnchor(info);
    if (step == 0 || anchor.state != Anchor::State::Set) return 0;
    return clampCount(storedCount(info) + stepsSince(anchor.time, step), info.stepLimit);
}

// Stamina with 2 banked, an anchor at 10:00 and 3 steps taken at 11:10: two steps accrued make 4,
// the anchor moves to 11:00 and 1 is left. The next step comes at 11:30, so the 10 minutes already
// waited still count.
TimedRewardSnapshot TimedRewardLimits::consumeInterval(const TimedRewardInfo& info, int steps) {
    const std::int64_t step = stepTicks(info);
    if (step == 0) {
        Debug::logError("TimedRewardLimits: " + std::string(timedRewardIdName(info.rewardId)) + " has no step length");
        return {};
    }
    const DateTime now = Clock::now();
    // First settle the steps accrued so far into the bank and move the anchor to the last step boundary
    // (to now when full: time spent full is not credited); then take the steps from the bank. The anchor
    // never moves past a step boundary that has not come yet, so taking more than is there loses nothing.
    DateTime anchor = now;
    // Without a usable anchor, the bank is taken as empty and accrual starts now, whatever count
    // is stored.
    std::int64_t banked = 0;
    if (const Anchor stored = storedAnchor(info); stored.state == Anchor::State::Set) {
        const std::int64_t accrued = stepsSince(stored.time, step);
        banked = storedCount(info) + accrued;
        if (banked >= info.stepLimit) {
            banked = info.stepLimit;
        } else {
            // With the clock behind the anchor, accrued is negative: the anchor moves back by
            // whole steps and the bank shrinks by as many, down to 0 at the lowest. The clamp
            // keeps the result a valid DateTime.
            const std::int64_t moved = stored.time.ticks() + accrued * step;
            anchor = DateTime(std::clamp<std::int64_t>(moved, 0, DateTime::kMaxTicks));
            banked = std::max<std::int64_t>(banked, 0);
        }
    }
    const int left = static_cast<int>(std::clamp<std::int64_t>(banked - steps, 0, INT32_MAX));
    // Must come before secondsToNextStep, which reads the anchor back from storage.
    writeAnchor(info, anchor, left);
    PrefsArrayStore::Save();
    return {left, secondsToNextStep(info, left)};
}

// Drops the partly elapsed step as well as the bank, so the next step is a full step length away.
TimedRewardSnapshot TimedRewardLimits::clearInterval(const TimedRewardInfo& info) {
    writeAnchor(info, Clock::now(), 0);
    PrefsArrayStore::Save();
    return {0, secondsToNextStep(info, 0)};
}

std::int64_t TimedRewardLimits::secondsToNextStep(const TimedRewardInfo& info, int count) {
    // At the limit no step is running, so the answer is a whole step: the time one would take
    // after a use, which moves the anchor to now.
    if (count >= info.stepLimit) return wholeStepSeconds(info);
    const Anchor anchor = storedAnchor(info);
    if (anchor.state == Anchor::State::Empty) {
        PlayerPrefs::setString(getPeriodKey(info.rewardId), DateTimeHelper::toExactText(Clock::now()));
        PrefsArrayStore::Save();
        return wholeStepSeconds(info);
    }
    const std::int64_t step = stepTicks(info);
    if (anchor.state == Anchor::State::Unusable || step == 0) return 0;
    const DateTime now = Clock::now();
    std::int64_t next = anchor.time.ticks() + step;
    // Rounds up to the first step boundary not yet past. With an anchor at 10:00, half-hour steps
    // and 11:10 now, next is 10:30, 40 minutes behind; two steps more give 11:30, so 1200 seconds
    // remain. A boundary falling exactly now gives 0.
    if (next < now.ticks()) next += (now.ticks() - next + step - 1) / step * step;
    return TimeSpan(next - now.ticks()).wholeSeconds();
}

}  // namespace game
