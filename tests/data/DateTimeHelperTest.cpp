/*
 * Checks the calendar arithmetic, the stored date texts and the daily online-time counters by
 * pinning the engine clock and comparing exact results. Weeks start on Monday, and week 1 starts
 * at the year's first Monday. Online time combines a stored date, the seconds stored for that date
 * and the part of the current run that falls on today, so the tests set both counters before they
 * read the sum. The last test follows those values through the store made on quitting.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/shop/freeadticket/FreeAdTicketMeta.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

using engine::PlayerPrefs;
using game::DateTimeHelper;

class DateTimeHelperTest : public datatest::DataTest {};

TEST_F(DateTimeHelperTest, DateAndWeekIntegers) {
    struct Case {
        int y, m, d;
        int dateInt, week, weekInt;
    };
    // Days before the first Monday count towards the previous year's last week, and the week
    // integer takes that year too. In 2026 the first Monday is 5 January, so 25 December is 354
    // days later: 50 full weeks, hence week 51.
    const Case cases[] = {
        {2026, 12, 25, 20261225, 51, 202651},
        {2026, 12, 31, 20261231, 52, 202652},
        {2027, 1, 1, 20270101, 52, 202652},  // Friday: still the last week of 2026
        {2027, 1, 3, 20270103, 52, 202652},  // Sunday
        {2027, 1, 4, 20270104, 1, 202701},   // Monday: week 1 of 2027
        {2027, 12, 27, 20271227, 52, 202752},
        {2025, 1, 13, 20250113, 2, 202502},  // 1 January 2025 is a Wednesday
        {2024, 1, 1, 20240101, 1, 202401},   // a year that starts on a Monday
        {2026, 6, 1, 20260601, 22, 202622},
    };
    int lastWeekInt = 0;
    for (const Case& c : cases) {
        setNow(c.y, c.m, c.d, 12);
        EXPECT_EQ(DateTimeHelper::getNowDateInt(), c.dateInt);
        EXPECT_EQ(DateTimeHelper::getWeekOfYear(), c.week) << c.dateInt;
        EXPECT_EQ(DateTimeHelper::getNowWeekInt(), c.weekInt) << c.dateInt;
    }
    // Day by day across a new year the week integer never goes backwards.
    setNow(2026, 12, 20);
    // Runs from 20 December 2026 to 18 January 2027, so the integer goes from 202650 to 202652,
    // then jumps to 202701 on 4 January and ends at 202703.
    for (int day = 0; day < 30; ++day) {
        EXPECT_GE(DateTimeHelper::getNowWeekInt(), lastWeekInt) << DateTimeHelper::getNowDateInt();
        lastWeekInt = DateTimeHelper::getNowWeekInt();
        advance(TimeSpan(1, 0, 0, 0));
    }
}

TEST_F(DateTimeHelperTest, Countdowns) {
    setNow(2026, 6, 3, 23, 59, 30);
    EXPECT_EQ(DateTimeHelper::getTimeLeftUntilTomorrow(), 30);
    EXPECT_EQ(DateTimeHelper::getTomorrowDate(), DateTime(2026, 6, 4));
    // 29.3 seconds remain, and the result is cut to 29.
    engine::Clock::setNow(DateTime(2026, 6, 3, 23, 59, 30).addMilliseconds(700));
    EXPECT_EQ(DateTimeHelper::getTimeLeftUntilTomorrow(), 29) << "fractions dropped";

    struct Case {
        int d;  // June 2026: the 1st is a Monday
        int nextWeekdayDays;
        std::int64_t untilNextWeek;
    };
    // Asking for Monday never returns today, and from Sunday it skips the very next day: 7 June
    // gives 15 June. The time until next week does end at that nearer Monday, so the two must not
    // be swapped for each other.
    const Case cases[] = {
        {1, 7, 7 * 86400},  // Monday: the next Monday
        {6, 2, 2 * 86400},  // Saturday
        {7, 8, 86400},      // Sunday: the week turns at midnight
    };
    for (const Case& c : cases) {
        setNow(2026, 6, c.d);
        EXPECT_EQ(DateTimeHelper::getNextWeekday(1), DateTime(2026, 6, c.d).addDays(c.nextWeekdayDays));
        EXPECT_EQ(DateTimeHelper::getTimeLeftUntilNextWeek(), c.untilNextWeek) << c.d;
    }
}

TEST_F(DateTimeHelperTest, DateTimesAsTextInTheFixedCulture) {
    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(DateTimeHelper::getSavedDateTime("when", fallback), fallback);
    EXPECT_TRUE(errors.empty()) << "a missing key is not an error";

    DateTimeHelper::saveDateTime("when", DateTime(2026, 12, 25, 7, 5, 9).addMilliseconds(400));
    // Month first, zero-padded and without fractions; this is the text that later reads have to
    // parse.
    EXPECT_EQ(PlayerPrefs::getString("when"), "12/25/2026 07:05:09");
    EXPECT_EQ(DateTimeHelper::getSavedDateTime("when", fallback), DateTime(2026, 12, 25, 7, 5, 9)) << "the fraction is lost";
    DateTimeHelper::saveDateTimeNow("now");
    EXPECT_EQ(PlayerPrefs::getString("now"), "06/01/2026 10:00:00");

    // In order: a day in the month's place, no date at all, month 13, a day February does not
    // have, and the last second of the year 9999, which is well formed but refused as well.
    for (const char* bad : {"25/12/2026 07:05:09", "yesterday", "13/01/2026 00:00:00", "02/30/2026 10:00:00",
                            "12/31/9999 23:59:59"}) {
        // Cleared on each pass, so the count of one below belongs to this text alone.
        errors.clear();
        PlayerPrefs::setString("when", bad);
        EXPECT_EQ(DateTimeHelper::getSavedDateTime("when", fallback), fallback) << bad;
        EXPECT_EQ(errors.size(), 1u) << "an unreadable date is reported, not silently taken as never: " << bad;
        EXPECT_EQ(PlayerPrefs::getString("when"), bad) << "and left as it was";
    }
    // A tick is a ten-millionth of a second, so 1234567 ticks print as .1234567. This form
    // survives a round trip, unlike the one used for saving.
    EXPECT_EQ(DateTimeHelper::toExactText(DateTime(2026, 1, 2, 3, 4, 5).addTicks(1234567)), "01/02/2026 03:04:05.1234567");
    EXPECT_EQ(DateTimeHelper::parse("01/02/2026 03:04:05.1234567"), DateTime(2026, 1, 2, 3, 4, 5).addTicks(1234567));
}

TEST_F(DateTimeHelperTest, StoredCountersDefaultToZero) {
    EXPECT_EQ(DateTimeHelper::getSignedDay(), 0);
    EXPECT_EQ(DateTimeHelper::getLastOnlineDate(), 0);
    EXPECT_EQ(DateTimeHelper::getPrevOnlineTimeInDay(), 0);
    DateTimeHelper::setSignedDay(4);
    DateTimeHelper::setLastOnlineDate(20260601);
    DateTimeHelper::setOnlineTimeInDay(90);
    // The keys are spelled out because values already on disk are found by them; under a renamed
    // key the counters would read as zero.
    EXPECT_EQ(PlayerPrefs::getInt("DateTimeHelper_SignedDay"), 4);
    EXPECT_EQ(PlayerPrefs::getInt("DateTimeHelper_LastOnlineDate"), 20260601);
    EXPECT_EQ(PlayerPrefs::getInt("DateTimeHelper_OnlineTimeInDay"), 90);
}

TEST_F(DateTimeHelperTest, OnlineTimeToday) {
    setNow(2026, 6, 1, 23, 50);
    stepSeconds(20 * 60);  // the run has lasted 20 minutes
    setNow(2026, 6, 2, 0, 10);
    // The run is 1200 seconds old but midnight was only 600 seconds ago, and the smaller figure
    // counts.
    EXPECT_EQ(DateTimeHelper::getRunSecondsToday(), 600) << "only the part of the run after midnight";

    // The stored date is today, so the stored 100 seconds are added to the run's 600.
    DateTimeHelper::setLastOnlineDate(20260602);
    DateTimeHelper::setOnlineTimeInDay(100);
    EXPECT_EQ(DateTimeHelper::getNowOnlineTimeInDay(), 700);
    DateTimeHelper::setLastOnlineDate(20260601);
    EXPECT_EQ(DateTimeHelper::getNowOnlineTimeInDay(), 600) << "earlier days' seconds are ignored";
    DateTimeHelper::setLastOnlineDate(20260603);
    EXPECT_EQ(DateTimeHelper::getNowOnlineTimeInDay(), 0) << "the clock went back";
}

}  // namespace

namespace {

TEST_F(DateTimeHelperTest, QuittingStoresTheOnlineTime) {
    stepSeconds(120);
    struct Case {
        int lastDate, prevSeconds;
        int expectedDate, expectedSeconds;
    };
    // The run has lasted 120 seconds, all of it today. On the same date it is added, 900 + 120 =
    // 1020; after an older date the stored 900 is dropped.
    const Case cases[] = {
        {20260531, 900, 20260601, 120},  // a new day starts with this run
        {20260601, 900, 20260601, 1020},
        {20260605, 900, 20260605, 900},  // stored date ahead of the clock: nothing written
    };
    for (const Case& c : cases) {
        // Both counters are set again for each case, because a store on the same date adds the run
        // to whatever is already there.
        DateTimeHelper::setLastOnlineDate(c.lastDate);
        DateTimeHelper::setOnlineTimeInDay(c.prevSeconds);
        game::FreeAdTicketMeta::storeOnlineTime();
        EXPECT_EQ(DateTimeHelper::getLastOnlineDate(), c.expectedDate);
        EXPECT_EQ(DateTimeHelper::getPrevOnlineTimeInDay(), c.expectedSeconds) << c.lastDate;
    }
    engine::GameObject::create("ads")->addComponent<game::FreeAdTicketMeta>();
    DateTimeHelper::setLastOnlineDate(20260601);
    DateTimeHelper::setOnlineTimeInDay(0);
    // Takes the same path through the component: quitting must store the run's 120 seconds without
    // a direct call.
    engine().sendApplicationQuit();
    EXPECT_EQ(DateTimeHelper::getPrevOnlineTimeInDay(), 120);
}

}  // namespace
