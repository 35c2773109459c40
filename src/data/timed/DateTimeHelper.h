#pragma once
// Calendar days and weeks as integers, countdowns, date-times saved as text, and the time online today.
// Everything is the device's local clock (engine::Clock). Texts use the fixed culture of
// engine::DateTime ("MM/dd/yyyy HH:mm:ss"). Nothing is kept in memory; every write is saved at once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace game {

class DateTimeHelper {
public:
    using DateTime = engine::DateTime;

    // The longest form read ("MM/dd/yyyy HH:mm:ss" with seven digits of fraction) is 27 bytes: a longer
    // stored text is no date-time, and the log names its length instead of repeating it.
    static constexpr std::size_t kMaxTextLength = 32;
    // Saved dates after this year read as unreadable.
    static constexpr int kLastYear = 9998;

    // year × 10000 + month × 100 + day.
    static int toDateInt(DateTime date);
    // The week's own year × 100 + week number (Monday first, first full week). 1-3 January 2027 are in
    // the last week of 2026 and give 202652, so week integers never go backwards at a new year.
    static int toWeekInt(DateTime date);

    static int getNowDateInt();
    // Week number of today: weeks start on Monday, week 1 is the first whole week of the year, days
    // before it take the previous year's last week (52 or 53).
    static int getWeekOfYear();
    static int getNowWeekInt();

    // Midnight at the start of tomorrow.
    static DateTime getTomorrowDate();
    // Midnight of today + (day − today's weekday + 7) days; weekdays Sunday 0 ... Saturday 6.
    static DateTime getNextWeekday(int day);
    // Whole seconds, fractions dropped, to the next midnight.
    static std::int64_t getTimeLeftUntilTomorrow();
    // Whole seconds to the next Monday 00:00, when the Monday-first week turns: one to seven days.
    static std::int64_t getTimeLeftUntilNextWeek();

    // The culture's general form; with a fraction of a second appended only when there is one, so that
    // an anchor reads back to the tick.
    static std::string toExactText(DateTime date);
    static std::optional<DateTime> parse(std::string_view text);

    // Stores the culture's general form (no fraction) and saves.
    static void saveDateTime(const std::string& key, DateTime date);
    static void saveDateTimeNow(const std::string& key);
    // defaultValue for a missing key or a text that does not parse (the latter logged with the key).
    static DateTime getSavedDateTime(const std::string& key, DateTime defaultValue);

    static int getSignedDay();
    static void setSignedDay(int day);
    static int getLastOnlineDate();
    static void setLastOnlineDate(int date);
    static int getPrevOnlineTimeInDay();
    static void setOnlineTimeInDay(int seconds);
    // Seconds online today: stored seconds + this run's part of today when the stored date is today;
    // this run's part alone on a new day; 0 when the clock went back before the stored date.
    static int getNowOnlineTimeInDay();
    // This run's part of today: the smaller of the seconds since midnight and the seconds since start.
    static int getRunSecondsToday();
};

}  // namespace game
