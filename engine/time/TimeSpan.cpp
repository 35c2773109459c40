/*
 * Builds spans from fractional amounts and does the arithmetic that can leave 64-bit ticks,
 * throwing std::out_of_range instead of wrapping. The from methods share fromUnits, which rounds,
 * checks and only then converts.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

TimeSpan fromUnits(double amount, std::int64_t ticksPerUnit, const char* unit) {
    // 1.5 seconds becomes 15,000,000 ticks; a half tick rounds away from zero.
    double ticks = std::round(amount * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // The test must precede the cast, as converting a double that does not fit is undefined. The
    // lower bound itself is allowed because -2^63 fits.
    if (!std::isfinite(ticks) || ticks >= limit || ticks < -limit)
        throw std::out_of_range(std::string("time span of ") + std::to_string(amount) + " " + unit +
                                " is out of range");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::fromDays(double days) { return fromUnits(days, kTicksPerDay, "days"); }
TimeSpan TimeSpan::fromHours(double hours) { return fromUnits(hours, kTicksPerHour, "hours"); }
TimeSpan TimeSpan::fromMinutes(double minutes) { return fromUnits(minutes, kTicksPerMinute, "minutes"); }
TimeSpan TimeSpan::fromSeconds(double seconds) { return fromUnits(seconds, kTicksPerSecond, "seconds"); }
TimeSpan TimeSpan::fromMilliseconds(double milliseconds) {
    return fromUnits(milliseconds, kTicksPerMillisecond, "milliseconds");
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum;
    // Signed overflow is undefined in C++, so the builtin detects it rather than a check on the
    // finished sum.
    if (__builtin_add_overflow(mTicks, other.mTicks, &sum)) throw std::out_of_range("time span sum overflows");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference;
    if (__builtin_sub_overflow(mTicks, other.mTicks, &difference))
        throw std::out_of_range("time span difference overflows");
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart: -2^63 fits, 2^63 does not.
    if (mTicks == std::numeric_limits<std::int64_t>::min()) throw std::out_of_range("time span negation overflows");
    return TimeSpan(-mTicks);
}

}  // namespace engine
