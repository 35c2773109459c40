#pragma once
// A local calendar date and time: 100 ns ticks since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar, up to 9999-12-31 23:59:59.9999999. It carries no time zone; Clock gives the device's local time.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Throws std::out_of_range outside [0, kMaxTicks].
    explicit DateTime(std::int64_t ticks);
    // Throws std::out_of_range for a field outside its calendar range (month 1-12, day within the month,
    // hour 0-23, minute and second 0-59, millisecond 0-999, year 1-9999).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime minValue() { return DateTime(); }
    static DateTime maxValue() { return DateTime(kMaxTicks); }
    static bool isLeapYear(int year);
    // Throws std::out_of_range for a month outside 1-12.
    static int daysInMonth(int year, int month);

    constexpr std::int64_t ticks() const { return mTicks; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    // Sunday 0, Monday 1, ..., Saturday 6.
    int dayOfWeek() const;
    // 1 for 1 January, up to 365 or 366.
    int dayOfYear() const;
    // Weeks start on Monday and week 1 is the first week whose seven days all lie in the year. Days before
    // it (up to six, when 1 January is not a Monday) take the number of the previous year's last week,
    // 52 or 53. This is the first-full-week rule of common calendars, not ISO 8601.
    int weekOfYear() const;
    // The year whose week weekOfYear() counts: the previous year for the days before week 1. Keys built
    // from year and week stay the same through a week that spans the new year only with this year.
    int weekYear() const;
    TimeSpan timeOfDay() const;

    // Midnight at the start of this day.
    DateTime date() const;

    // Fractions are rounded to the nearest tick. A result outside the calendar throws std::out_of_range.
    DateTime addDays(double days) const;
    DateTime addHours(double hours) const;
    DateTime addMinutes(double minutes) const;
    DateTime addSeconds(double seconds) const;
    DateTime addMilliseconds(double milliseconds) const;
    DateTime addTicks(std::int64_t ticks) const;
    DateTime add(TimeSpan span) const { return addTicks(span.ticks()); }

    // Midnight at the start of the next day, and Monday 00:00 of the next week (always later than this
    // instant: a Monday midnight gives the Monday seven days on).
    DateTime nextMidnight() const;
    DateTime nextMonday() const;
    // Whole seconds from this instant to those, fractions dropped.
    std::int64_t secondsUntilNextMidnight() const;
    std::int64_t secondsUntilNextMonday() const;

    // The fixed culture's general form "MM/dd/yyyy HH:mm:ss", 24-hour clock, no fraction of a second.
    std::string toString() const;
    // Reads exactly these forms, with an optional fraction of 1 to 7 digits after the seconds:
    //   "M/d/yyyy H:mm:ss" (month, day and hour with one or two digits; what toString writes),
    //   "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-ddTHH:mm:ss".
    // Anything else, including surrounding spaces and out-of-range fields (13th month, 30 February,
    // 24:00:00, second 60), is nullopt.
    static std::optional<DateTime> tryParse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.mTicks - b.mTicks); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.add(-b); }

private:
    struct Civil {
        int year, month, day;
    };
    struct Week {
        int year, number;
    };
    Civil civil() const;
    Week week() const;
    std::int64_t dayNumber() const { return mTicks / TimeSpan::kTicksPerDay; }

    std::int64_t mTicks = 0;
};

}  // namespace engine
