#pragma once
// The device's local date and time: the only place the game reads the wall clock. Tests set it.
// Main thread only, like the rest of the game.
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class Clock {
public:
    // The local date and time now: the set time when one is set, else the system clock in the
    // process's time zone (TZ), plus everything advance() added since the last reset.
    static DateTime now();
    // Midnight at the start of now()'s day.
    static DateTime today();

    // Freezes now() at this time until it is advanced, set again or released.
    static void setNow(DateTime time);
    // Moves now() on (or back, for a negative span), whether it is set or follows the system clock.
    static void advance(TimeSpan span);
    // Back to the system clock with no offset.
    static void useSystemClock();
    static bool isSet();

private:
    static DateTime systemNow();
};

}  // namespace engine
