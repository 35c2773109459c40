/*
 * Checks package rewards, which open one day at a time from a start date, and seasons, which last
 * as long as their timed reward. Tests move the clock and then ask the static functions for a
 * status, the elapsed days or the seconds left. State passes between calls through PlayerPrefs: a
 * package keeps its start date as text and its claimed days as bits of one int. The expected
 * values rest on the clock standing at 10:00 on 1 June 2026 when a test begins.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/timed/PackageRewardPeriod.h"
#include "src/data/timed/SeasonRewardPeriod.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

using engine::PlayerPrefs;
using namespace game;
using Status = RewardStatus;

class RewardPeriodTest : public datatest::DataTest {
protected:
    static Status status(int day) { return PackageRewardPeriod::getDayRewardStatus(day, "MythicSale"); }
};

TEST_F(RewardPeriodTest, DaysOfAPackageStartedWithItsFirstDayClaimed) {
    // -1 means not started, so no day is ready and none is next.
    EXPECT_EQ(PackageRewardPeriod::getElapsedDayPackageRewardPeriod("MythicSale"), -1);
    EXPECT_FALSE(PackageRewardPeriod::isReadyToClaimDayReward(1, "MythicSale"));
    EXPECT_FALSE(PackageRewardPeriod::isNextDayReward(1, "MythicSale"));

    PackageRewardPeriod::startPackageRewardPeriod("MythicSale", true);
    // The start is stored as midnight, not 10:00, so days turn at midnight and day 2 opens at
    // 00:00 on 2 June.
    EXPECT_EQ(PlayerPrefs::getString("PackageRewardStart_MythicSale"), "06/01/2026 00:00:00");
    // Day n is bit n-1: day 1 gives 1, and claiming day 2 later adds 2, which makes 3.
    EXPECT_EQ(PlayerPrefs::getInt("PackageRewardClaimed_MythicSale"), 1);
    EXPECT_EQ(status(1), Status::Claimed);
    EXPECT_EQ(status(2), Status::InProgress);
    EXPECT_TRUE(PackageRewardPeriod::isNextDayReward(2, "MythicSale"));
    setNow(2026, 6, 2);
    EXPECT_EQ(status(2), Status::ReadyClaim);
    // Three days have passed, so days up to 4 are open and day 5 is not.
    setNow(2026, 6, 4, 18);
    EXPECT_EQ(status(2), Status::ReadyClaim) << "a missed day stays claimable";
    EXPECT_EQ(status(4), Status::ReadyClaim);
    EXPECT_EQ(status(5), Status::InProgress);
    PackageRewardPeriod::setClaimedDayReward(2, "MythicSale");
    EXPECT_EQ(PlayerPrefs::getInt("PackageRewardClaimed_MythicSale"), 3);
    EXPECT_TRUE(PackageRewardPeriod::isClaimedDayReward(2, "MythicSale"));
}

TEST_F(RewardPeriodTest, StartedWithoutTheFirstDayClaimedAndOutOfRangeDays) {
    PackageRewardPeriod::startPackageRewardPeriod("LightBlessing", false);
    EXPECT_TRUE(PackageRewardPeriod::isReadyToClaimDayReward(1, "LightBlessing"));
    // 61 days after the start, so days 32 and 33 are both due and only the width of the int limits
    // a claim.
    setNow(2026, 8, 1);
    PackageRewardPeriod::setClaimedDayReward(1, "LightBlessing");
    // Day 1 is claimed beforehand on purpose: a shift by 32 that wrapped round would land on its
    // bit and read day 33 as claimed.
    EXPECT_FALSE(PackageRewardPeriod::isClaimedDayReward(33, "LightBlessing")) << "day 33 has no bit of its own";
    PackageRewardPeriod::setClaimedDayReward(33, "LightBlessing");
    PackageRewardPeriod::setClaimedDayReward(0, "LightBlessing");
    EXPECT_EQ(PlayerPrefs::getInt("PackageRewardClaimed_LightBlessing"), 1);
    // Each refused claim, 33 and 0, reports one error and leaves the bits alone. Asking about day
    // 33 reported none.
    EXPECT_EQ(errors.size(), 2u);
    PackageRewardPeriod::setClaimedDayReward(32, "LightBlessing");
    // Day 32 is bit 31, the sign bit, so the stored int is negative and is compared as unsigned.
    EXPECT_EQ(static_cast<unsigned>(PlayerPrefs::getInt("PackageRewardClaimed_LightBlessing")), 0x80000001u);
}

TEST_F(RewardPeriodTest, ElapsedDaysFollowTheLocalClock) {
    PackageRewardPeriod::startPackageRewardPeriod("Pack", false);
    struct Case {
        DateTime at;
        int elapsed;
    };
    // Counted from midnight on 1 June and cut towards zero: 12 hours before is 0 days, while 25
    // hours before is -1, the same answer as for a package never started.
    const Case cases[] = {
        {DateTime(2026, 6, 1, 23, 59), 0},
        {DateTime(2026, 6, 2), 1},
        {DateTime(2026, 6, 11, 5), 10},
        {DateTime(2026, 5, 31, 12), 0},  // clock set back less than a day: still started
        {DateTime(2026, 5, 30, 23), -1},
    };
    for (const Case& c : cases) {
        engine::Clock::setNow(c.at);
        EXPECT_EQ(PackageRewardPeriod::getElapsedDayPackageRewardPeriod("Pack"), c.elapsed) << c.at.toString();
    }
    // A start date that cannot be parsed counts as not started and reports one error.
    PlayerPrefs::setString("PackageRewardStart_Pack", "Tuesday");
    EXPECT_FALSE(PackageRewardPeriod::isPackageStarted("Pack"));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RewardPeriodTest, SeasonsRunOnTheirTimedReward) {
    EXPECT_FALSE(SeasonRewardPeriod::isSeasonStarted(TimedRewardId::DailyDeal));
    EXPECT_TRUE(SeasonRewardPeriod::startRewardPeriod(TimedRewardId::DailyDeal));
    EXPECT_EQ(PlayerPrefs::getInt("SeasonRewardStarted_DailyDeal"), 1);
    EXPECT_TRUE(SeasonRewardPeriod::isSeasonActivating(TimedRewardId::DailyDeal));
    // From 10:00 to midnight is 14 hours.
    EXPECT_EQ(SeasonRewardPeriod::getSeasonSecondLeft(TimedRewardId::DailyDeal), 14 * 3600);
    // The started flag outlives the period; only isSeasonActivating turns false.
    setNow(2026, 6, 2, 1);
    EXPECT_TRUE(SeasonRewardPeriod::isSeasonStarted(TimedRewardId::DailyDeal));
    EXPECT_FALSE(SeasonRewardPeriod::isSeasonActivating(TimedRewardId::DailyDeal));

    // A refused start leaves no started state behind.
    EXPECT_FALSE(SeasonRewardPeriod::startRewardPeriod(TimedRewardId::AdFree24h));
    EXPECT_FALSE(SeasonRewardPeriod::isSeasonStarted(TimedRewardId::AdFree24h));
    EXPECT_TRUE(SeasonRewardPeriod::listSeasonReward().empty());
}

}  // namespace
