#pragma once
// A signed length of time in 100 ns ticks, the unit of DateTime.
#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : mTicks(ticks) {}
    // Any component may be negative or exceed its usual range; they are summed.
    constexpr TimeSpan(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                       std::int64_t milliseconds = 0)
        : mTicks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                 seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

    // Fractional amounts are rounded to the nearest tick; a value that is not finite or does not fit
    // in 64-bit ticks throws std::out_of_range.
    static TimeSpan fromDays(double days);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMilliseconds(double milliseconds);
    static constexpr TimeSpan fromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t ticks() const { return mTicks; }

    // Components of the span, each truncated toward zero and carrying the span's sign:
    // 1 day 2 h 3 min 4.5 s gives days 1, hours 2, minutes 3, seconds 4, milliseconds 500.
    constexpr std::int64_t days() const { return mTicks / kTicksPerDay; }
    constexpr int hours() const { return static_cast<int>(mTicks / kTicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(mTicks / kTicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(mTicks / kTicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(mTicks / kTicksPerMillisecond % 1000); }

    // The whole span in one unit, fractions kept.
    double totalDays() const { return static_cast<double>(mTicks) / kTicksPerDay; }
    double totalHours() const { return static_cast<double>(mTicks) / kTicksPerHour; }
    double totalMinutes() const { return static_cast<double>(mTicks) / kTicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(mTicks) / kTicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(mTicks) / kTicksPerMillisecond; }

    // Whole seconds with the fraction dropped (toward zero): what countdowns show.
    constexpr std::int64_t wholeSeconds() const { return mTicks / kTicksPerSecond; }

    // Sums and differences that overflow 64-bit ticks throw std::out_of_range.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t mTicks = 0;
};

}  // namespace engine
