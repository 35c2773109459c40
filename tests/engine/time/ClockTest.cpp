/*
 * Checks the process-wide clock in three states: set to a fixed time, reading the system clock,
 * and reading it with an offset. The clock and the TZ variable are both shared by the whole
 * process, so the fixture saves the zone before a test and puts both back afterwards. System
 * readings are compared with a UTC time computed without the class under test.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied because a later setenv may invalidate the pointer; an unset variable
        // leaves the optional empty, which is restored by unsetting it.
        if (const char* tz = getenv("TZ")) mSavedZone = tz;
    }
    void TearDown() override {
        Clock::useSystemClock();
        if (mSavedZone)
            setenv("TZ", mSavedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // The system clock's UTC time as a DateTime, independently of Clock.
    static DateTime utcNow() {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        // A tick is 100 ns, so a microsecond counts as 10; the constant is the seconds from year 1
        // to 1970.
        return DateTime(62'135'596'800 * TimeSpan::kTicksPerSecond +
                        std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() * 10);
    }

    std::optional<std::string> mSavedZone;
};

TEST_F(ClockTest, ASetTimeStandsStillUntilAdvanced) {
    Clock::setNow(DateTime(2026, 12, 31, 23, 59, 30));
    EXPECT_TRUE(Clock::isSet());
    EXPECT_EQ(Clock::now(), DateTime(2026, 12, 31, 23, 59, 30));
    EXPECT_EQ(Clock::now(), Clock::now());
    EXPECT_EQ(Clock::today(), DateTime(2026, 12, 31));
    Clock::advance(TimeSpan::fromSeconds(45));
    EXPECT_EQ(Clock::now(), DateTime(2027, 1, 1, 0, 0, 15));
    EXPECT_EQ(Clock::today(), DateTime(2027, 1, 1));
    Clock::advance(TimeSpan(-1, 0, 0, 0));
    EXPECT_EQ(Clock::now(), DateTime(2026, 12, 31, 0, 0, 15));
}

TEST_F(ClockTest, TheSystemClockIsReadInTheLocalZone) {
    // POSIX zone texts count hours west of UTC, so "EST5" is UTC-5.
    const struct {
        const char* zone;
        TimeSpan offset;
    } zones[] = {{"UTC0", TimeSpan()},
                 {"EST5", TimeSpan(0, -5, 0, 0)},
                 {"IST-5:30", TimeSpan(0, 5, 30, 0)},
                 {"XYZ-14", TimeSpan(0, 14, 0, 0)}};
    for (const auto& z : zones) {
        useZone(z.zone);
        // The clock is read between two UTC readings, so the bounds hold however slow the machine
        // is.
        const DateTime before = utcNow();
        const DateTime local = Clock::now();
        const DateTime after = utcNow();
        // Within a millisecond: the fraction of the second is kept, not dropped.
        EXPECT_GE(local - z.offset, before - TimeSpan::fromMilliseconds(1)) << z.zone;
        EXPECT_LE(local - z.offset, after + TimeSpan::fromMilliseconds(1)) << z.zone;
    }
}

TEST_F(ClockTest, AdvancingTheSystemClockOffsetsItUntilReleased) {
    useZone("UTC0");
    Clock::advance(TimeSpan(3, 0, 0, 0));
    EXPECT_FALSE(Clock::isSet());
    const TimeSpan ahead = Clock::now() - utcNow();
    // 1e-5 days is about 0.86 s of slack between the two reads.
    EXPECT_NEAR(ahead.totalDays(), 3.0, 1e-5);
    Clock::useSystemClock();
    EXPECT_NEAR((Clock::now() - utcNow()).totalSeconds(), 0.0, 0.01);
    EXPECT_EQ(Clock::today(), Clock::now().date());
}

}  // namespace
