/*
 * Tells the time from one of two sources shared by the whole process: a time given to setNow(),
 * which stands still until advance() moves it, or the system's local time plus an offset that
 * advance() builds up. Both setNow() and useSystemClock() zero that offset, so no earlier
 * advance() carries over.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {
// The device's clock is a platform fact; tests set it.
std::optional<DateTime> gSetTime;
TimeSpan gSystemOffset;
}  // namespace

DateTime Clock::now() { return gSetTime ? *gSetTime : systemNow().add(gSystemOffset); }

DateTime Clock::today() { return now().date(); }

void Clock::setNow(DateTime time) {
    gSetTime = time;
    gSystemOffset = TimeSpan();
}

void Clock::advance(TimeSpan span) {
    if (gSetTime)
        gSetTime = gSetTime->add(span);
    else
        gSystemOffset += span;
}

void Clock::useSystemClock() {
    gSetTime.reset();
    gSystemOffset = TimeSpan();
}

bool Clock::isSet() { return gSetTime.has_value(); }

DateTime Clock::systemNow() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto instant = system_clock::now();
    // The DateTime is built from whole seconds and the rest is added as ticks of 100 ns: 0.25 s
    // past the second adds 2,500,000.
    const auto wholeSecond = floor<seconds>(instant);
    const std::time_t t = system_clock::to_time_t(wholeSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) throw std::runtime_error("the system clock cannot be read as local time");
    // A leap second (tm_sec 60) is shown as the last second of its minute.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59))
        .addTicks(duration_cast<Ticks>(instant - wholeSecond).count());
}

}  // namespace engine
