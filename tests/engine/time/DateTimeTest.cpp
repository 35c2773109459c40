/*
 * Tests the tick-based date and span types against fixed tables, the C library's calendar and
 * their own text form. A point in time is a count of 100 ns ticks from 1 January of year 1, and
 * calendar fields, arithmetic, differences and text are checked as views of that count. Fields,
 * results or ticks outside years 1 to 9999 throw std::out_of_range, while text that cannot be
 * parsed gives an empty optional instead. Many cases sit where a carry or a rounding could go
 * wrong: month and year ends, leap days, midnights and the last tick.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string>

using engine::DateTime;
using engine::TimeSpan;

namespace {

TEST(DateTime, CalendarFieldsOfKnownDays) {
    // Weekdays and days of the year as printed calendars give them; week numbers under the first-full-week
    // rule with Monday first, days before week 1 taking the previous year's last week.
    const struct {
        int y, m, d;
        // Weekday 0 is Sunday although weeks start on Monday, so a Sunday closes its week: 3
        // January 2027 is still in week 52 and the Monday after it opens week 1.
        int weekday, dayOfYear, week;
    } cases[] = {
        {2026, 12, 25, 5, 359, 51},
        {2027, 1, 1, 5, 1, 52},    // Friday: still the last week of 2026
        {2027, 1, 3, 0, 3, 52},
        {2027, 1, 4, 1, 4, 1},     // first Monday of 2027
        {2026, 1, 1, 4, 1, 52},    // last week of 2025
        {2026, 1, 5, 1, 5, 1},
        {2024, 1, 1, 1, 1, 1},     // a leap year starting on Monday: week 1 starts on 1 January
        {2024, 12, 29, 0, 364, 52},
        {2024, 12, 30, 1, 365, 53},
        {2024, 12, 31, 2, 366, 53},
        {2018, 1, 1, 1, 1, 1},     // a common year starting on Monday
        {2018, 12, 31, 1, 365, 53},
        {2019, 1, 1, 2, 1, 53},    // before 2019's week 1: 2018's week 53
        {2019, 1, 6, 0, 6, 53},
        {2019, 1, 7, 1, 7, 1},
        {2023, 1, 1, 0, 1, 52},    // a year starting on Sunday: its first day is the previous year's
        {2023, 1, 2, 1, 2, 1},
        {2023, 12, 31, 0, 365, 52},
        {2012, 1, 1, 0, 1, 52},    // a leap year starting on Sunday
        {2012, 12, 31, 1, 366, 53},
        {2000, 1, 1, 6, 1, 52},
        {2000, 2, 29, 2, 60, 9},
        {1900, 3, 1, 4, 60, 9},    // 1900 is not a leap year
        {1, 1, 1, 1, 1, 1},
        {9999, 12, 31, 5, 365, 52},
    };
    for (const auto& c : cases) {
        const DateTime t(c.y, c.m, c.d, 13, 14, 15);
        SCOPED_TRACE(t.toString());
        EXPECT_EQ(t.year(), c.y);
        EXPECT_EQ(t.month(), c.m);
        EXPECT_EQ(t.day(), c.d);
        EXPECT_EQ(t.dayOfWeek(), c.weekday);
        EXPECT_EQ(t.dayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.weekOfYear(), c.week);
        // The first Monday falls on the 7th at the latest, so only 1 to 6 January can belong to
        // the year before. 3 January 2027 has week 52 and gives 2026; 4 January has week 1 and
        // gives 2027.
        EXPECT_EQ(t.weekYear(), c.m == 1 && c.d < 7 && c.week > 1 ? c.y - 1 : c.y);
    }
}

TEST(DateTime, EveryDayAgreesWithTheCLibraryCalendar) {
    // strftime's %W counts Monday weeks with the days before the first Monday in week 0, which is this
    // rule except that week 0 takes the number of the previous 31 December.
    auto cWeek = [](const std::tm& day) {
        char text[8];
        std::strftime(text, sizeof text, "%W", &day);
        return std::stoi(text);
    };
    // The 0 is never compared: the loop's first day is itself a 31 December and stores its week
    // before 1 January 1970 asks for it. The loop runs on into late 2100, past the February of a
    // century year that has no leap day.
    int previousDecember31Week = 0;
    // From 31 December 1969 (week 52, so week 0 of 1970 has a number to take) to 2100.
    for (std::time_t t = -86400; t < std::time_t(131) * 365 * 86400; t += 86400) {
        std::tm day{};
        // UTC has no daylight-saving shifts, so adding 86400 seconds moves exactly one calendar
        // day and no day is skipped or read twice.
        gmtime_r(&t, &day);
        const DateTime ours(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
        ASSERT_EQ(ours.dayOfWeek(), day.tm_wday) << ours.toString();
        ASSERT_EQ(ours.dayOfYear(), day.tm_yday + 1) << ours.toString();
        const int week = cWeek(day);
        ASSERT_EQ(ours.weekOfYear(), week == 0 ? previousDecember31Week : week) << ours.toString();
        ASSERT_EQ(ours.weekYear(), week == 0 ? ours.year() - 1 : ours.year()) << ours.toString();
        // Stored after the checks, for the first days of the coming January, whose C week is 0.
        if (day.tm_mon == 11 && day.tm_mday == 31) previousDecember31Week = ours.weekOfYear();
        ASSERT_EQ(ours.ticks() / TimeSpan::kTicksPerSecond - 62'135'596'800, t);  // seconds from 0001 to 1970
    }
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::isLeapYear(2000));
    EXPECT_TRUE(DateTime::isLeapYear(2024));
    EXPECT_FALSE(DateTime::isLeapYear(1900));
    EXPECT_FALSE(DateTime::isLeapYear(2100));
    EXPECT_FALSE(DateTime::isLeapYear(2023));
    EXPECT_EQ(DateTime::daysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::daysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::daysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::daysInMonth(2023, 12), 31);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ConstructionRejectsFieldsOutsideTheCalendar) {
    // Columns are year, month, day, hour, minute, second and millisecond; each row puts one field
    // just outside its range.
    const int bad[][7] = {
        {0, 1, 1, 0, 0, 0, 0},  {10000, 1, 1, 0, 0, 0, 0}, {2026, 0, 1, 0, 0, 0, 0},  {2026, 13, 1, 0, 0, 0, 0},
        {2026, 4, 31, 0, 0, 0, 0}, {2026, 1, 0, 0, 0, 0, 0}, {2026, 1, 1, 24, 0, 0, 0}, {2026, 1, 1, -1, 0, 0, 0},
        {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, 1000},
    };
    for (const auto& f : bad) EXPECT_THROW(DateTime(f[0], f[1], f[2], f[3], f[4], f[5], f[6]), std::out_of_range);
    // Valid ticks run from 0 to kMaxTicks inclusive, so one step past either end must throw.
    EXPECT_THROW(DateTime(std::int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::kMaxTicks + 1), std::out_of_range);
    // The last tick is 0.9999999 s into its second; the text form drops that fraction and does not
    // round up into year 10000.
    EXPECT_EQ(DateTime::maxValue().toString(), "12/31/9999 23:59:59");
}

TEST(DateTime, AddingCrossesMonthAndYearEnds) {
    const struct {
        DateTime from;
        // Fractions of a day count: 0.25 added to 18:00 is six hours and lands on midnight.
        double days;
        DateTime to;
    } cases[] = {
        {DateTime(2026, 1, 31, 10, 0, 0), 1, DateTime(2026, 2, 1, 10, 0, 0)},
        {DateTime(2024, 2, 28), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 2, 28), 1, DateTime(2023, 3, 1)},
        {DateTime(2026, 12, 31, 23, 30, 0), 1, DateTime(2027, 1, 1, 23, 30, 0)},
        {DateTime(2027, 1, 1), -1, DateTime(2026, 12, 31)},
        {DateTime(2024, 3, 1), -1, DateTime(2024, 2, 29)},
        {DateTime(2026, 12, 31, 18, 0, 0), 0.25, DateTime(2027, 1, 1)},
        {DateTime(2026, 1, 1), 365, DateTime(2027, 1, 1)},
        {DateTime(2024, 1, 1), 366, DateTime(2025, 1, 1)},
        {DateTime(2026, 6, 15, 12, 0, 0), -0.5, DateTime(2026, 6, 15)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.from.addDays(c.days), c.to) << c.from.toString() << " + " << c.days;

    const DateTime t(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(t.addHours(1.5), DateTime(2027, 1, 1, 0, 30, 0));
    EXPECT_EQ(t.addMinutes(-90), DateTime(2026, 12, 31, 21, 30, 0));
    EXPECT_EQ(t.addSeconds(3600.25), DateTime(2027, 1, 1, 0, 0, 0, 250));
    EXPECT_EQ(t.addSeconds(1e-7).ticks(), t.ticks() + 1);  // one tick, rounded, not dropped
    EXPECT_EQ(t.addTicks(-TimeSpan::kTicksPerHour), DateTime(2026, 12, 31, 22, 0, 0));
    EXPECT_EQ(t + TimeSpan(1, 2, 3, 4), DateTime(2027, 1, 2, 1, 3, 4));
    EXPECT_EQ(t.date(), DateTime(2026, 12, 31));

    EXPECT_THROW(DateTime::maxValue().addTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::minValue().addSeconds(-1), std::out_of_range);
    // Neither 1e300 nor NaN has a 64-bit tick count, and converting such a double to an integer is
    // undefined in C++, so the range has to be checked on the double. NaN fails every ordered
    // comparison, so a test for "too small or too large" alone would let it through.
    EXPECT_THROW(t.addDays(1e300), std::out_of_range);
    EXPECT_THROW(t.addHours(std::nan("")), std::out_of_range);
}

TEST(DateTime, DifferencesAndTheirTruncation) {
    const DateTime later(2026, 12, 26, 0, 0, 0);
    const DateTime earlier(2026, 12, 24, 22, 59, 29, 250);
    const TimeSpan span = later - earlier;  // 1 day 1 h 0 min 30.75 s
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 1);
    EXPECT_EQ(span.minutes(), 0);
    EXPECT_EQ(span.seconds(), 30);
    EXPECT_EQ(span.milliseconds(), 750);
    EXPECT_EQ(span.wholeSeconds(), 90030);
    EXPECT_DOUBLE_EQ(span.totalSeconds(), 90030.75);
    EXPECT_DOUBLE_EQ(span.totalMinutes(), 90030.75 / 60);
    EXPECT_DOUBLE_EQ(span.totalHours(), 90030.75 / 3600);
    EXPECT_DOUBLE_EQ(span.totalDays(), 90030.75 / 86400);

    const TimeSpan back = earlier - later;  // negative: every part truncated toward zero
    // Rounding down would give -90031 here; truncation makes a span and its negative mirror each
    // other part by part.
    EXPECT_EQ(back.wholeSeconds(), -90030);
    EXPECT_EQ(back.days(), -1);
    EXPECT_EQ(back.hours(), -1);
    EXPECT_EQ(back.seconds(), -30);
    EXPECT_EQ(earlier + span, later);
    EXPECT_LT(earlier, later);
    EXPECT_EQ(TimeSpan::fromHours(1.5), TimeSpan(0, 1, 30, 0));
    EXPECT_EQ(TimeSpan::fromDays(-0.5).wholeSeconds(), -43200);
    // One tick past INT64_MAX is signed overflow, so the sum has to be refused and not wrapped.
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::fromDays(1e20), std::out_of_range);
}

TEST(DateTime, SecondsUntilTheNextDayAndTheNextWeek) {
    const struct {
        DateTime now;
        // Both counts are whole seconds with the rest cut off, so toMidnight can be 0: at
        // 23:59:59.999 a millisecond remains. Exactly on the boundary the full period is expected,
        // 86400 or 7 * 86400.
        std::int64_t toMidnight, toMonday;
    } cases[] = {
        {DateTime(2026, 12, 25, 23, 59, 30), 30, 2 * 86400 + 30},           // Friday
        {DateTime(2026, 12, 25, 23, 59, 59, 999), 0, 2 * 86400},              // fraction dropped
        {DateTime(2026, 12, 26, 0, 0, 0), 86400, 2 * 86400},                  // Saturday midnight
        {DateTime(2026, 12, 27, 12, 0, 0), 43200, 43200},                     // Sunday noon: Monday is tomorrow
        {DateTime(2026, 12, 28, 0, 0, 0), 86400, 7 * 86400},                  // Monday midnight: the next one
        {DateTime(2026, 12, 28, 10, 0, 0), 14 * 3600, 7 * 86400 - 10 * 3600}, // Monday morning
        {DateTime(2026, 12, 31, 23, 0, 0), 3600, 3 * 86400 + 3600},           // Thursday, across the year end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toString());
        EXPECT_EQ(c.now.secondsUntilNextMidnight(), c.toMidnight);
        EXPECT_EQ(c.now.secondsUntilNextMonday(), c.toMonday);
        // The next Monday is strictly later than now, so a Monday never yields itself, and it
        // carries no time of day.
        EXPECT_EQ(c.now.nextMonday().dayOfWeek(), 1);
        EXPECT_EQ(c.now.nextMonday().timeOfDay(), TimeSpan());
    }
}

TEST(DateTime, WritesTheFixedGeneralForm) {
    // 999 ms is cut, not rounded to 09:05:04, and each field is padded with zeros to a fixed
    // width.
    EXPECT_EQ(DateTime(2026, 12, 25, 9, 5, 3, 999).toString(), "12/25/2026 09:05:03");
    EXPECT_EQ(DateTime(2027, 1, 1).toString(), "01/01/2027 00:00:00");
    EXPECT_EQ(DateTime().toString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(2026, 6, 7, 23, 59, 59).toString(), "06/07/2026 23:59:59");
}

TEST(DateTime, ParsesTheAcceptedForms) {
    const struct {
        // The slash form takes one or two digits for month, day and hour; the dashed form wants
        // two, and accepts a space or a T before the time. Up to seven fraction digits are read as
        // a decimal fraction: .5 becomes 500 ms, and seven digits reach single ticks.
        const char* text;
        DateTime expected;
    } cases[] = {
        {"12/25/2026 09:05:03", DateTime(2026, 12, 25, 9, 5, 3)},
        {"1/2/2026 3:04:05", DateTime(2026, 1, 2, 3, 4, 5)},
        {"02/29/2024 23:59:59", DateTime(2024, 2, 29, 23, 59, 59)},
        {"01/01/0001 00:00:00", DateTime()},
        {"12/31/9999 23:59:59.9999999", DateTime::maxValue()},
        {"2026-12-25 09:05:03", DateTime(2026, 12, 25, 9, 5, 3)},
        {"2026-12-25T09:05:03", DateTime(2026, 12, 25, 9, 5, 3)},
        {"2026-12-25T09:05:03.5", DateTime(2026, 12, 25, 9, 5, 3, 500)},
        {"12/25/2026 09:05:03.123", DateTime(2026, 12, 25, 9, 5, 3, 123)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::tryParse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(DateTime, RejectsMalformedAndOutOfRangeText) {
    // The whole text must match: one extra character before, after or between the fields rejects
    // it, as does a field that is well formed but names no real time.
    const char* rejected[] = {
        "",
        "not a date",
        "12/25/2026",               // no time
        "12/25/2026 09:05",         // no seconds
        "12/25/26 09:05:03",        // two-digit year
        "12/25/2026 9:5:03",        // one-digit minute
        "123/25/2026 09:05:03",
        " 12/25/2026 09:05:03",     // surrounding space
        "12/25/2026 09:05:03 ",
        "12/25/2026  09:05:03",
        "12/25/2026 09:05:03 PM",
        "12/25/2026T09:05:03",
        "12-25-2026 09:05:03",
        "13/01/2026 00:00:00",      // month 13
        "00/10/2026 00:00:00",
        "02/29/2023 00:00:00",      // not a leap year
        "04/31/2026 00:00:00",
        "01/00/2026 00:00:00",
        "01/01/0000 00:00:00",      // year 0
        "01/01/2026 24:00:00",
        "01/01/2026 23:60:00",
        "01/01/2026 23:59:60",      // no leap seconds
        "01/01/2026 23:59:59.",     // a point without digits
        "01/01/2026 23:59:59.12345678",
        "2026-1-05 00:00:00",       // ISO fields have two digits
        "2026-01-05 0:00:00",
        "2026-01-05",
        "2026-01-05T00:00:00Z",     // no zones: the value is local time
        "2026-01-05T00:00:00+01:00",
        "+2026-01-05 00:00:00",
        "2026-01-05 00:00:00\n",
        "\xef\xbc\x91\xef\xbc\x92/25/2026 09:05:03",  // full-width digits
    };
    for (const char* text : rejected) EXPECT_FALSE(DateTime::tryParse(text).has_value()) << '"' << text << '"';
    // The view is 20 characters long: 19 of valid text and then the NUL. A parser that treated it
    // as a C string would stop at the NUL and accept it.
    EXPECT_FALSE(DateTime::tryParse(std::string_view("01/01/2026 00:00:00\0", 20)).has_value());
}

TEST(DateTime, TextRoundTripsExactlyToTheSecond) {
    // The seed is fixed so that a failing draw comes up again on the next run.
    std::mt19937_64 draw(20261225);
    std::uniform_int_distribution<std::int64_t> anyTick(0, DateTime::kMaxTicks);
    for (int i = 0; i < 20000; ++i) {
        const DateTime t(anyTick(draw));
        const std::string text = t.toString();
        const auto parsed = DateTime::tryParse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        // Text holds whole seconds, so the ticks below a second are taken off the expected value
        // before comparing.
        ASSERT_EQ(parsed->ticks(), t.ticks() - t.ticks() % TimeSpan::kTicksPerSecond) << text;
        ASSERT_EQ(parsed->toString(), text);
    }
}

}  // namespace
