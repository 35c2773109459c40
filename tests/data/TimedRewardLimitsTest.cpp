/*
 * Checks how timed rewards are counted, refilled and reported in both styles: fixed-hour rewards
 * hold a stock for the current day or week, while interval rewards gain a step per stretch of time
 * since a stored anchor. A test moves the engine clock, takes or clears steps, and reads a
 * snapshot with the count left and the seconds to the next reward. That state lives in PlayerPrefs
 * under TimedRewardPeriod_ and TimedRewardCount_ plus the reward's name, and some tests write
 * those keys directly. Where no time is set, the numbers rest on a clock starting at 10:00 on 1
 * June 2026.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

using engine::PlayerPrefs;
using game::TimedCycle;
using game::TimedRewardId;
using game::TimedRewardInfo;
using game::TimedRewardLimits;
using game::TimedStyle;
using Id = TimedRewardId;

// The calls under test are static and share one registry and one store, so a test that registers
// quest entries or moves the clock changes what its own later lines see. The order of lines within
// a test therefore matters.
class TimedRewardLimitsTest : public datatest::DataTest {
protected:
    static int available(Id id) { return TimedRewardLimits::getRewardSnapshot(id, false).availableCount; }
    static std::int64_t secondsToNext(Id id) { return TimedRewardLimits::getRewardSnapshot(id, true).secondsToNext; }
    // Returns the snapshot as it stands after the take. Steps may be 0, which on an untouched
    // interval reward only sets the anchor, or negative, which adds to the stock.
    static game::TimedRewardSnapshot take(Id id, int steps = 1) { return TimedRewardLimits::countToNextReward(id, steps); }
};

TEST_F(TimedRewardLimitsTest, TheBuiltInRegistry) {
    const auto& list = TimedRewardLimits::builtInRewards();
    ASSERT_EQ(list.size(), 42u);
    struct Row {
        std::size_t index;
        Id id;
        TimedStyle style;
        float hours;
        int limit;
        TimedCycle cycle;
    };
    // The index is part of what is checked: an entry inserted in the middle of the registry shifts
    // the later ones and fails here, even when the entries themselves are right.
    const Row rows[] = {
        {0, Id::DailyLogin, TimedStyle::FixedHour, 0, 1, TimedCycle::Daily},
        {4, Id::NormalChestAdFree, TimedStyle::Interval, 6, 1, TimedCycle::Daily},
        {11, Id::HeartBundle, TimedStyle::FixedHour, 0, 2, TimedCycle::Weekly},
        {20, Id::GoldenKeyPack1, TimedStyle::FixedHour, 0, 5, TimedCycle::Daily},
        {30, Id::Stamina, TimedStyle::Interval, 0.5f, 6, TimedCycle::Daily},
        {31, Id::RaidTicket, TimedStyle::Interval, 3, 10, TimedCycle::Daily},
        {33, Id::CumulativeReward, TimedStyle::Interval, 0.25f, 64, TimedCycle::Daily},
        {36, Id::ArtifactAd, TimedStyle::Interval, 4, 1, TimedCycle::Daily},
        {40, Id::PatrolReward, TimedStyle::Interval, 12, 2, TimedCycle::Daily},
        {41, Id::PatrolRewardAds, TimedStyle::FixedHour, 0, 2, TimedCycle::Daily},
    };
    for (const Row& r : rows) {
        const TimedRewardInfo& info = list[r.index];
        EXPECT_EQ(info.rewardId, r.id) << r.index;
        EXPECT_EQ(info.timedStyle, r.style) << r.index;
        // Exact float comparison works because the hours in the table, such as 0.5 and 0.25, have
        // exact binary forms.
        EXPECT_EQ(info.timedHourEachStep, r.hours) << r.index;
        EXPECT_EQ(info.stepLimit, r.limit) << r.index;
        EXPECT_EQ(info.timedCycle, r.cycle) << r.index;
    }
    int weekly = 0;
    // The comparison yields 0 or 1, so the sum counts the weekly entries.
    for (const auto& info : list) weekly += info.timedCycle == TimedCycle::Weekly;
    EXPECT_EQ(weekly, 5);
    EXPECT_EQ(TimedRewardLimits::getRewardInfo(Id::AdFree24h), nullptr);
    // The limits are added up, 3 + 3 here; an id outside the registry adds 0 instead of failing.
    EXPECT_EQ(TimedRewardLimits::getStepLimitCount({Id::Gold1, Id::Gold2}), 6);
    EXPECT_EQ(TimedRewardLimits::getStepLimitCount({Id::AdFree24h}), 0);
    EXPECT_EQ(TimedRewardLimits::getDisplayTimedCycle(TimedCycle::Weekly), "Weekly");
    // A value outside the enum gives an empty optional, so a caller has to test the result before
    // using the text.
    EXPECT_FALSE(TimedRewardLimits::getDisplayTimedCycle(static_cast<TimedCycle>(7)).has_value());
}

// The two styles start from opposite ends: a fixed-hour reward is full before any use, while an
// interval reward has nothing until its clock has run for a step. ArtifactAd is the exception,
// because it starts with one ready.
TEST_F(TimedRewardLimitsTest, FirstLaunch) {
    for (const auto& info : TimedRewardLimits::builtInRewards()) {
        if (info.timedStyle == TimedStyle::FixedHour) {
            EXPECT_EQ(TimedRewardLimits::getAvailableRewardCount(info), info.stepLimit);
        }
    }
    // Has to come before the first Stamina snapshot, since that read writes the anchor key. The
    // loop above passes over interval rewards, so the key is still absent here.
    EXPECT_FALSE(PlayerPrefs::hasKey("TimedRewardPeriod_Stamina"));
    EXPECT_EQ(available(Id::Stamina), 0);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(Id::Stamina, false).secondsToNext, 1800) << "the first snapshot starts the clock";
    EXPECT_TRUE(PlayerPrefs::hasKey("TimedRewardPeriod_Stamina"));
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(Id::RaidTicket, false).secondsToNext, 10800);
    EXPECT_EQ(available(Id::CumulativeReward), 0);
    advanceHours(0.25);
    EXPECT_EQ(available(Id::CumulativeReward), 1) << "lateInit started the cumulative reward's clock";

    EXPECT_EQ(available(Id::ArtifactAd), 1) << "one artifact ad is seeded";
    take(Id::ArtifactAd);
    EXPECT_EQ(available(Id::ArtifactAd), 0);
    // ArtifactAd has a step of 4 hours and a limit of 1. Taking the seeded one restarts the clock,
    // so exactly 4 hours later it is full again.
    advanceHours(4);
    EXPECT_EQ(available(Id::ArtifactAd), 1);
    game::TimedRewardLimits::lateInit();
    EXPECT_EQ(available(Id::ArtifactAd), 1) << "seeded only without an anchor";
}

TEST_F(TimedRewardLimitsTest, DailyUsesAcrossDaysAndClockMoves) {
    struct Step {
        const char* what;
        DateTime at;
        int take;
        int expected;
    };
    // The rows run in order on the same stored state, so moving one changes the results after it.
    // The stored period is the day of the last use. A later day gives the full 3, and an earlier
    // day gives 0, so turning the clock back to 1 June after a use on the 2nd gains nothing;
    // returning to the 2nd finds the 2 left there.
    const Step steps[] = {
        {"fresh", DateTime(2026, 6, 1, 10), 0, 3},
        {"two used", DateTime(2026, 6, 1, 11), 2, 1},
        {"same day", DateTime(2026, 6, 1, 23, 59, 59), 0, 1},
        {"midnight: full", DateTime(2026, 6, 2), 0, 3},
        {"one used on the 2nd", DateTime(2026, 6, 2, 8), 1, 2},
        {"clock back a day: locked", DateTime(2026, 6, 1, 12), 0, 0},
        {"clock back to the 2nd", DateTime(2026, 6, 2, 20), 0, 2},
        {"over-use", DateTime(2026, 6, 2, 20), 5, 0},
        {"a week on", DateTime(2026, 6, 9, 1), 0, 3},
    };
    for (const Step& s : steps) {
        engine::Clock::setNow(s.at);
        // Rows with 0 only read, so they show that the passing of time alone changes the count.
        // The clock is set first, so that a use is booked to the day of its own row.
        if (s.take) take(Id::Gold1, s.take);
        EXPECT_EQ(available(Id::Gold1), s.expected) << s.what;
    }
    engine::Clock::setNow(DateTime(2026, 6, 9, 18));
    const auto snapshot = take(Id::DailyLogin);
    EXPECT_EQ(snapshot.availableCount, 0);
    EXPECT_EQ(snapshot.secondsToNext, 6 * 3600) << "to the next midnight";
}

TEST_F(TimedRewardLimitsTest, ADailyRewardWithATurnHour) {
    // For a fixed-hour reward the hours argument is the hour at which the day turns, not a step
    // length; 5 means that a period runs from 05:00 to 05:00.
    TimedRewardLimits::lateInit({TimedRewardInfo(Id::QdLogin, TimedStyle::FixedHour, 5, 1, TimedCycle::Daily)});
    // The reference points into the registry, so no lateInit may follow while it is in use: a
    // later call replaces the quest entries.
    const TimedRewardInfo& info = *TimedRewardLimits::getRewardInfo(Id::QdLogin);
    setNow(2026, 6, 2, 4);
    EXPECT_EQ(TimedRewardLimits::currentPeriodValue(info), 20260601) << "before the turn hour it is still yesterday";
    const auto snapshot = take(Id::QdLogin);
    EXPECT_EQ(snapshot.secondsToNext, 3600) << "the next period starts at the turn hour, not at midnight";
    setNow(2026, 6, 2, 4, 59, 59);
    EXPECT_EQ(available(Id::QdLogin), 0);
    setNow(2026, 6, 2, 5);
    EXPECT_EQ(available(Id::QdLogin), 1);
    take(Id::QdLogin);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(Id::QdLogin, false).secondsToNext, 24 * 3600);
}

TEST_F(TimedRewardLimitsTest, WeeklyRewardsAcrossTheNewYearWeek) {
    // Friday 1 January 2027 lies in the last week of 2026: the use must not lock the reward for a year.
    setNow(2027, 1, 1, 12);
    const auto used = take(Id::MythicRelic1);
    EXPECT_EQ(used.availableCount, 0);
    // The period is year times 100 plus week. With week 1 starting on the first Monday, 5 January
    // 2026, the week of Monday 28 December is 51 weeks later, hence 52. ISO numbering would give
    // 53, so the two must not be mixed.
    EXPECT_EQ(PlayerPrefs::getInt("TimedRewardPeriod_MythicRelic1"), 202652);
    // From Friday noon to Monday midnight is 60 hours, or 216000 seconds.
    EXPECT_EQ(used.secondsToNext, (DateTime(2027, 1, 4) - DateTime(2027, 1, 1, 12)).wholeSeconds());
    setNow(2027, 1, 3, 23, 59, 59);
    EXPECT_EQ(available(Id::MythicRelic1), 0) << "still the same week";
    setNow(2027, 1, 4);
    EXPECT_EQ(available(Id::MythicRelic1), 1) << "the week turned on Monday";

    // A use in the same week before the new year still counts after it.
    setNow(2026, 12, 28, 9);
    // Uses one of two. HeartBundle has no earlier use in this test, so turning the clock back from
    // January does not lock it.
    take(Id::HeartBundle);
    setNow(2027, 1, 2);
    EXPECT_EQ(available(Id::HeartBundle), 1);
    setNow(2027, 1, 5);
    EXPECT_EQ(available(Id::HeartBundle), 2);

    // Late December 2027 is week 52 of 2027, a period of its own.
    setNow(2027, 12, 28);
    // The last use was stored as 202652 and the current period is 202752: the week number is the
    // same, and only the year part tells them apart.
    EXPECT_EQ(available(Id::MythicRelic1), 1);
}

TEST_F(TimedRewardLimitsTest, IntervalStepsAccrueAndAreTaken) {
    // Without this call the anchor would be set by the first read after the clock has moved, and
    // the two hours below would not count.
    take(Id::Stamina, 0);  // anchor now, nothing banked
    advanceHours(2);
    EXPECT_EQ(available(Id::Stamina), 4);
    advanceHours(10);
    EXPECT_EQ(available(Id::Stamina), 6) << "capped at the limit";

    // Taking some of the steps keeps the rest, and the time already run towards the next one.
    take(Id::RaidTicket, 0);
    // With a step of 3 hours, 7 hours give 2 steps and 1 hour over. Taking one leaves 1, and the
    // spare hour is kept, so the next step is due in 2 hours rather than 3.
    advanceHours(7);
    EXPECT_EQ(available(Id::RaidTicket), 2);
    const auto left = take(Id::RaidTicket, 1);
    EXPECT_EQ(left.availableCount, 1);
    EXPECT_EQ(left.secondsToNext, 2 * 3600);
    EXPECT_EQ(available(Id::RaidTicket), 1) << "a partial take never counts the same steps twice";
    advanceHours(2);
    EXPECT_EQ(available(Id::RaidTicket), 2);
}

// Time spent at the limit earns nothing. The anchor is a month old, yet a take from full moves it
// to now; if it stayed in May, the old time would fill the stock again at once.
TEST_F(TimedRewardLimitsTest, TakingFromFullRestartsTheClockAtNow) {
    PlayerPrefs::setString("TimedRewardPeriod_RaidTicket", "05/01/2026 10:00:00");
    EXPECT_EQ(available(Id::RaidTicket), 10);
    const auto left = take(Id::RaidTicket);
    EXPECT_EQ(left.availableCount, 9);
    EXPECT_EQ(left.secondsToNext, 10800);
    EXPECT_EQ(PlayerPrefs::getString("TimedRewardPeriod_RaidTicket"), "06/01/2026 10:00:00");

    // Patrol: two banked after a long absence, both taken at once. The second comes from the bank, so
    // the next reward is one step after the first was taken.
    PlayerPrefs::setString("TimedRewardPeriod_PatrolReward", "01/01/2026 00:00:00");
    EXPECT_EQ(available(Id::PatrolReward), 2);
    EXPECT_EQ(take(Id::PatrolReward).availableCount, 1);
    // This take starts from 1 of 2, so it is not a take from full. It happens at the same moment
    // as the first, which is why a whole step of 12 hours remains.
    const auto second = take(Id::PatrolReward);
    EXPECT_EQ(second.availableCount, 0);
    EXPECT_EQ(second.secondsToNext, 12 * 3600);
}

TEST_F(TimedRewardLimitsTest, TakingMoreThanThereIsLosesNoTime) {
    take(Id::Stamina, 0);
    advanceHours(0.4);
    // 0.4 hours is 1440 of the 1800 seconds in a step, so nothing is ready and 360 seconds remain.
    // Asking for 3 neither leaves a debt nor restarts the clock.
    const auto over = take(Id::Stamina, 3);
    EXPECT_EQ(over.availableCount, 0);
    EXPECT_EQ(over.secondsToNext, 360) << "the step under way still comes when it was due";
    advanceHours(0.1);
    EXPECT_EQ(available(Id::Stamina), 1);
}

TEST_F(TimedRewardLimitsTest, IntervalClockMovedBack) {
    take(Id::RaidTicket, 0);
    // For an interval reward the stored count is the bank that elapsed steps are added to. Time
    // behind the anchor is subtracted in whole steps: 2 hours back take none of the 4, and 7 hours
    // back take two.
    PlayerPrefs::setInt("TimedRewardCount_RaidTicket", 4);
    advanceHours(-2);
    EXPECT_EQ(available(Id::RaidTicket), 4) << "less than a step back: only the banked steps";
    advanceHours(-5);  // 7 hours behind the anchor: two whole steps
    EXPECT_EQ(available(Id::RaidTicket), 2);
    EXPECT_GT(TimedRewardLimits::getRewardSnapshot(Id::RaidTicket, true).secondsToNext, 10800);
    advanceHours(-100);
    EXPECT_EQ(available(Id::RaidTicket), 0) << "never below 0";
}

TEST_F(TimedRewardLimitsTest, NegativeStepsAdd) {
    // The stored count is what remains, not what was used. Adding one to a full 3 stores 4, and
    // the returned snapshot shows it, while a plain read caps it at 3.
    EXPECT_EQ(take(Id::Gold1, -1).availableCount, 4);
    EXPECT_EQ(PlayerPrefs::getInt("TimedRewardCount_Gold1"), 4);
    EXPECT_EQ(available(Id::Gold1), 3) << "reads never exceed the limit";
}

TEST_F(TimedRewardLimitsTest, ClearRestartsEitherStyle) {
    const auto daily = TimedRewardLimits::clearRemainingReward(Id::ChallengeGorgeDungeonTicket);
    EXPECT_EQ(daily.availableCount, 0);
    EXPECT_EQ(daily.secondsToNext, 14 * 3600);
    EXPECT_EQ(available(Id::ChallengeGorgeDungeonTicket), 0);
    setNow(2026, 6, 2);
    EXPECT_EQ(available(Id::ChallengeGorgeDungeonTicket), 1);

    // An old anchor and a bank of 3 would each refill the reward, so clearing has to reset both:
    // the anchor moves to now and the bank drops to 0.
    PlayerPrefs::setString("TimedRewardPeriod_Stamina", "01/01/2026 00:00:00");
    PlayerPrefs::setInt("TimedRewardCount_Stamina", 3);
    const auto interval = TimedRewardLimits::clearRemainingReward(Id::Stamina);
    EXPECT_EQ(interval.availableCount, 0);
    EXPECT_EQ(interval.secondsToNext, 1800);
    EXPECT_EQ(PlayerPrefs::getInt("TimedRewardCount_Stamina"), 0);
}

TEST_F(TimedRewardLimitsTest, DamagedStoredValuesReadAsTheirDefaultAndAreReported) {
    struct Case {
        const char* what;
        Id id;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*damage)();
        int expected;
    };
    // A bad period reads as never used and so gives the full limit. Compared as a mere number,
    // 99999999 would look like a later day and lock the reward at 0. A bad count reads as 0.
    const Case cases[] = {
        {"a period far in the future", Id::Gold1, [] { PlayerPrefs::setInt("TimedRewardPeriod_Gold1", 99999999); }, 3},
        {"a negative period", Id::Gold1, [] { PlayerPrefs::setInt("TimedRewardPeriod_Gold1", -5); }, 3},
        {"a week integer in a daily period", Id::Gold1, [] { PlayerPrefs::setInt("TimedRewardPeriod_Gold1", 202622); }, 3},
        {"week 60", Id::MythicHero1, [] { PlayerPrefs::setInt("TimedRewardPeriod_MythicHero1", 202660); }, 1},
        {"a negative count", Id::Gold1, [] {
             // The period is today's and valid, so the count is the only damaged value.
             PlayerPrefs::setInt("TimedRewardPeriod_Gold1", 20260601);
             PlayerPrefs::setInt("TimedRewardCount_Gold1", -8);
         }, 0},
        {"an anchor that does not parse", Id::Stamina, [] { PlayerPrefs::setString("TimedRewardPeriod_Stamina", "31/12/2026 25:00"); }, 0},
        {"a negative bank", Id::Stamina, [] {
             // The anchor is one hour old, which makes 2 steps of half an hour; the bank of -50
             // counts as 0 and does not eat them.
             PlayerPrefs::setString("TimedRewardPeriod_Stamina", "06/01/2026 09:00:00");
             PlayerPrefs::setInt("TimedRewardCount_Stamina", -50);
         }, 2},
    };
    for (const Case& c : cases) {
        // The cases share keys, so both the store and the error list are emptied first; otherwise
        // an earlier case could supply the value or the error.
        PlayerPrefs::deleteAll();
        errors.clear();
        c.damage();
        EXPECT_EQ(available(c.id), c.expected) << c.what;
        EXPECT_FALSE(errors.empty()) << c.what;
    }
    PlayerPrefs::setInt("TimedRewardPeriod_Gold1", 20260601);
    PlayerPrefs::setInt("TimedRewardCount_Gold1", 50);
    EXPECT_EQ(available(Id::Gold1), 3) << "a count above the limit reads as the limit";

    PlayerPrefs::setString("TimedRewardPeriod_Stamina", "garbage");
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(Id::Stamina, true).secondsToNext, 0);
    EXPECT_EQ(PlayerPrefs::getString("TimedRewardPeriod_Stamina"), "garbage") << "a read never replaces it";
    take(Id::Stamina, 1);
    EXPECT_EQ(PlayerPrefs::getString("TimedRewardPeriod_Stamina"), "06/01/2026 10:00:00") << "the next use starts the clock again";
}

TEST_F(TimedRewardLimitsTest, UnregisteredIdsAreReportedAndWriteNothing) {
    const auto snapshot = take(Id::AdFree24h);
    EXPECT_EQ(snapshot.availableCount, 0);
    EXPECT_EQ(TimedRewardLimits::clearRemainingReward(Id::AdFree24h).availableCount, 0);
    // One report per call, two in total.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(PlayerPrefs::hasKey("TimedRewardCount_AdFree24h"));
    EXPECT_FALSE(PlayerPrefs::hasKey("TimedRewardPeriod_AdFree24h"));
}

TEST_F(TimedRewardLimitsTest, QuestEntriesJoinTheRegistryAtLateInit) {
    // QdMakeIap is also built in with a limit of 1, so the 9 given here is ignored; the other two
    // ids are new to the registry.
    TimedRewardLimits::lateInit({TimedRewardInfo(Id::QdWatchAds, TimedStyle::FixedHour, 0, 4, TimedCycle::Daily),
                                 TimedRewardInfo(Id::QwKill20000, TimedStyle::FixedHour, 0, 1, TimedCycle::Weekly),
                                 TimedRewardInfo(Id::QdMakeIap, TimedStyle::FixedHour, 0, 9, TimedCycle::Daily)});
    EXPECT_EQ(available(Id::QdWatchAds), 4);
    EXPECT_EQ(TimedRewardLimits::getRewardInfo(Id::QwKill20000)->timedCycle, TimedCycle::Weekly);
    EXPECT_EQ(TimedRewardLimits::getRewardInfo(Id::QdMakeIap)->stepLimit, 1) << "the built-in entry wins";
    TimedRewardLimits::lateInit({});
    EXPECT_EQ(TimedRewardLimits::registry().size(), 42u) << "a later call replaces the quest entries";
}

TEST_F(TimedRewardLimitsTest, LimitLine) {
    take(Id::Gold1, 1);
    // The numbers are what remains and the limit, not what was used. The colour differs once
    // nothing remains.
    EXPECT_EQ(TimedRewardLimits::getStringRewardLimitTimedCycle(Id::Gold1), "Daily <color=#7CFC00>2/3</color>");
    take(Id::Gold1, 2);
    EXPECT_EQ(TimedRewardLimits::getStringRewardLimitTimedCycle(Id::Gold1), "Daily <color=#FF5A5A>0/3</color>");
}

}  // namespace
