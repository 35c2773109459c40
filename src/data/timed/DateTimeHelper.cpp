/*
 * Turns the device clock into day and week integers and countdowns, reads and writes date-times in
 * the preferences, and works out today's online seconds. A saved date-time is loaded through
 * parse, and the caller's default replaces whatever parse turns down. The online time joins the
 * stored seconds, the date they belong to and this run's share of today, so the two stored values
 * must be kept in step.
 */
#include "src/data/timed/DateTimeHelper.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"

namespace game {

using engine::Clock;
using engine::PlayerPrefs;
using engine::TimeSpan;

// Year, month and day sit in descending weight, so plain int comparison follows the calendar:
// 20261231 is below 20270101. getNowOnlineTimeInDay relies on this.
int DateTimeHelper::toDateInt(DateTime date) { return date.year() * 10000 + date.month() * 100 + date.day(); }
int DateTimeHelper::toWeekInt(DateTime date) { return date.weekYear() * 100 + date.weekOfYear(); }

int DateTimeHelper::getNowDateInt() { return toDateInt(Clock::now()); }
int DateTimeHelper::getWeekOfYear() { return Clock::now().weekOfYear(); }
int DateTimeHelper::getNowWeekInt() { return toWeekInt(Clock::now()); }

engine::DateTime DateTimeHelper::getTomorrowDate() { return Clock::now().addDays(1).date(); }

engine::DateTime DateTimeHelper::getNextWeekday(int day) {
    const DateTime today = Clock::today();
    // For days 0 to 6 the result lies 1 to 13 days ahead and need not be the nearest such weekday:
    // on a Wednesday (3), day 1 gives 5 days and day 5 gives 9.
    return today.addDays(day - today.dayOfWeek() + 7);
}

std::int64_t DateTimeHelper::getTimeLeftUntilTomorrow() { return Clock::now().secondsUntilNextMidnight(); }
std::int64_t DateTimeHelper::getTimeLeftUntilNextWeek() { return Clock::now().secondsUntilNextMonday(); }

std::string DateTimeHelper::toExactText(DateTime date) {
    std::string text = date.toString();
    if (const auto fraction = date.ticks() % TimeSpan::kTicksPerSecond; fraction != 0) {
        char digits[16];
        // Zero padding keeps the fraction's value: 1234 ticks must read .0001234, not .1234.
        std::snprintf(digits, sizeof digits, ".%07lld", static_cast<long long>(fraction));
        text += digits;
    }
    return text;
}

std::optional<engine::DateTime> DateTimeHelper::parse(std::string_view text) {
    if (text.size() > kMaxTextLength) return std::nullopt;
    std::optional<DateTime> date = DateTime::tryParse(text);
    // The last year leaves room for the steps counted from a saved date (next midnight, next Monday,
    // intervals), which would run past the calendar's end.
    if (date && date->year() > kLastYear) return std::nullopt;
    return date;
}

// A saved moment reads back as the start of its second; toExactText is the form that keeps the
// rest.
void DateTimeHelper::saveDateTime(const std::string& key, DateTime date) {
    PlayerPrefs::setString(key, date.toString());
    PrefsArrayStore::Save();
}

void DateTimeHelper::saveDateTimeNow(const std::string& key) { saveDateTime(key, Clock::now()); }

engine::DateTime DateTimeHelper::getSavedDateTime(const std::string& key, DateTime defaultValue) {
    // A missing key yields the kNoDateTime marker, which the last check below leaves unlogged, so
    // a first launch gets the default without an error.
    const std::string text = PlayerPrefs::getString(key, std::string(SaveKeys::kNoDateTime));
    if (auto date = parse(text)) return *date;
    if (text.size() > kMaxTextLength)
        engine::Debug::logError("DateTimeHelper: " + key + " holds a text of " + std::to_string(text.size()) +
                                " bytes, longer than the " + std::to_string(kMaxTextLength) + " of any date-time");
    else if (text != SaveKeys::kNoDateTime)
        engine::Debug::logError("DateTimeHelper: " + key + " holds \"" + text + "\", not a date-time the game can count from");
    return defaultValue;
}

int DateTimeHelper::getSignedDay() { return PlayerPrefs::getInt(std::string(SaveKeys::kSignedDay), 0); }
void DateTimeHelper::setSignedDay(int day) {
    PlayerPrefs::setInt(std::string(SaveKeys::kSignedDay), day);
    PrefsArrayStore::Save();
}
int DateTimeHelper::getLastOnlineDate() { return PlayerPrefs::getInt(std::string(SaveKeys::kLastOnlineDate), 0); }
void DateTimeHelper::setLastOnlineDate(int date) {
    PlayerPrefs::setInt(std::string(SaveKeys::kLastOnlineDate), date);
    PrefsArrayStore::Save();
}
int DateTimeHelper::getPrevOnlineTimeInDay() { return PlayerPrefs::getInt(std::string(SaveKeys::kOnlineTimeInDay), 0); }
void DateTimeHelper::setOnlineTimeInDay(int seconds) {
    PlayerPrefs::setInt(std::string(SaveKeys::kOnlineTimeInDay), seconds);
    PrefsArrayStore::Save();
}

int DateTimeHelper::getRunSecondsToday() {
    const DateTime now = Clock::now();
    const std::int64_t sinceMidnight = (now - now.date()).wholeSeconds();
    const auto running = engine::Engine::exists() ? static_cast<std::int64_t>(engine::Time::realtimeSinceStartup()) : 0;
    // At 00:10 after a start at 23:50, running is 1200 and sinceMidnight 600, so the ten minutes
    // of yesterday are left out. The result stays under a day's 86400 seconds and fits an int.
    return static_cast<int>(std::min(sinceMidnight, running));
}

// The stored seconds must come from earlier runs: run counts from this start, so storing this
// result and calling again in the same run would count it twice.
int DateTimeHelper::getNowOnlineTimeInDay() {
    const int prev = getPrevOnlineTimeInDay();
    const int last = getLastOnlineDate();
    const int today = getNowDateInt();
    const int run = getRunSecondsToday();
    if (last == today) return addClamped(std::max(0, prev), run);
    // A date never stored is 0, below any real day, so a first launch passes this check and
    // returns run.
    if (today < last) return 0;
    return run;
}

}  // namespace game
