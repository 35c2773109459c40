/*
 * Converts between calendar fields and one count of 100 ns ticks, and builds date arithmetic, week
 * numbering and text conversion on that count. Fields go in through ticksOf, which takes the date
 * part from dayNumberOf; civil() splits a day number back into year, month and day. Ranges are
 * checked at the entrances: the constructors throw, tryParse returns nullopt, and the add methods
 * end in the tick constructor. The helpers in between assume fields that are already in range.
 */
#include "engine/time/DateTime.h"

#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;
// Days from 0001-01-01 to 1970-01-01, the origin of the civil-date algorithms below.
constexpr std::int64_t kUnixEpochDay = 719'162;

// Howard Hinnant's days_from_civil: days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so a leap day is the last day of its year and shifts no month
    // offset. 2024-02-29 becomes year 2023: era 5, yoe 23, doy 365, doe 8765, result 19782.
    y -= m <= 2;
    // Integer division truncates toward zero, so a negative year is first moved down by 399 to
    // land in the era below: -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // (153 * month + 2) / 5 is the number of days before a month counted from March: 0 for March,
    // 31 for April, 61 for May.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Moves the origin so that 0001-01-01 is day 0: 306 - 719468 + 719162 = 0.
std::int64_t dayNumberOf(int year, int month, int day) { return daysFromCivil(year, month, day) + kUnixEpochDay; }

void requireField(bool ok, const char* field, int value) {
    if (!ok) throw std::out_of_range(std::string("date-time ") + field + " " + std::to_string(value) + " is out of range");
}

// Nothing is checked here. A day past the end of its month rolls over, so 30 February 2023 would
// give the ticks of 2 March.
std::int64_t ticksOf(int year, int month, int day, int hour, int minute, int second) {
    return dayNumberOf(year, month, day) * kDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

// 0001-01-01 was a Monday.
int weekdayOfDayNumber(std::int64_t dayNumber) { return static_cast<int>((dayNumber + 1) % 7); }

bool fieldsValid(int year, int month, int day, int hour, int minute, int second) {
    // The month test has to come before daysInMonth, which throws for a month outside 1-12; the
    // short circuit is what lets tryParse answer nullopt for month 13.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

// A strict left-to-right reader of the accepted text forms.
class Scanner {
public:
    explicit Scanner(std::string_view text) : mText(text) {}

    // Between minCount and maxCount ASCII digits, as many as there are.
    bool number(int minCount, int maxCount, int& out) {
        int count = 0;
        out = 0;
        while (count < maxCount && mPos < mText.size() && mText[mPos] >= '0' && mText[mPos] <= '9') {
            out = out * 10 + (mText[mPos] - '0');
            ++mPos;
            ++count;
        }
        // Digits already read stay consumed on failure, so another form needs a new Scanner.
        return count >= minCount;
    }
    bool literal(char c) {
        if (mPos >= mText.size() || mText[mPos] != c) return false;
        ++mPos;
        return true;
    }
    bool peek(char c) const { return mPos < mText.size() && mText[mPos] == c; }
    bool atEnd() const { return mPos == mText.size(); }
    // An optional ".fffffff" (1 to 7 digits) as ticks; false when a '.' is not followed by digits.
    bool fraction(std::int64_t& ticks) {
        ticks = 0;
        if (!literal('.')) return true;
        int digits = 0;
        // An eighth digit is left unread, and the atEnd() test in readTime then rejects the text.
        while (digits < 7 && mPos < mText.size() && mText[mPos] >= '0' && mText[mPos] <= '9') {
            ticks = ticks * 10 + (mText[mPos] - '0');
            ++mPos;
            ++digits;
        }
        // Scales the digits up to seven places: ".25" reads as 25 and becomes 2,500,000 ticks, a
        // quarter of a second.
        for (int i = digits; i < 7; ++i) ticks *= 10;
        return digits > 0;
    }

private:
    std::string_view mText;
    std::size_t mPos = 0;
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
};

bool readTime(Scanner& s, Fields& f, int minHourDigits) {
    return s.number(minHourDigits, 2, f.hour) && s.literal(':') && s.number(2, 2, f.minute) && s.literal(':') &&
           s.number(2, 2, f.second) && s.fraction(f.fractionTicks) && s.atEnd();
}

// "M/d/yyyy H:mm:ss"
bool readGeneralForm(std::string_view text, Fields& f) {
    Scanner s(text);
    return s.number(1, 2, f.month) && s.literal('/') && s.number(1, 2, f.day) && s.literal('/') &&
           s.number(4, 4, f.year) && s.literal(' ') && readTime(s, f, 1);
}

// "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss"
bool readIsoForm(std::string_view text, Fields& f) {
    Scanner s(text);
    // A literal that does not match consumes nothing, so 'T' is tried at the same position as the
    // space.
    return s.number(4, 4, f.year) && s.literal('-') && s.number(2, 2, f.month) && s.literal('-') &&
           s.number(2, 2, f.day) && (s.literal(' ') || s.literal('T')) && readTime(s, f, 2);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : mTicks(ticks) {
    if (ticks < 0 || ticks > kMaxTicks)
        throw std::out_of_range("date-time ticks " + std::to_string(ticks) + " are out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    requireField(year >= 1 && year <= 9999, "year", year);
    requireField(month >= 1 && month <= 12, "month", month);
    // The month is checked by now, so an error raised here is about the day.
    requireField(day >= 1 && day <= daysInMonth(year, month), "day", day);
    requireField(hour >= 0 && hour <= 23, "hour", hour);
    requireField(minute >= 0 && minute <= 59, "minute", minute);
    requireField(second >= 0 && second <= 59, "second", second);
    requireField(millisecond >= 0 && millisecond <= 999, "millisecond", millisecond);
    mTicks = ticksOf(year, month, day, hour, minute, second) + millisecond * TimeSpan::kTicksPerMillisecond;
}

bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also guards the table index below.
    requireField(month >= 1 && month <= 12, "month", month);
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Howard Hinnant's civil_from_days.
DateTime::Civil DateTime::civil() const {
    // The inverse of daysFromCivil, with z counted from 0000-03-01. As dayNumber() is never
    // negative, z is at least 306. For 2024-02-29, z is 739250, giving era 5 and doe 8765.
    const std::int64_t z = dayNumber() - kUnixEpochDay + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year stays in its
    // year: (8765 - 6) / 365 = 23, where 8765 / 365 would give 24.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 10 and 11 are January and February; they belong to the next
    // calendar year, which the return line adds back.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }
int DateTime::hour() const { return static_cast<int>(mTicks % kDay / TimeSpan::kTicksPerHour); }
// Counts minutes from the origin; hours and days are whole multiples of 60 minutes, so the
// remainder is the minute of the hour.
int DateTime::minute() const { return static_cast<int>(mTicks / TimeSpan::kTicksPerMinute % 60); }
int DateTime::second() const { return static_cast<int>(mTicks / TimeSpan::kTicksPerSecond % 60); }
int DateTime::millisecond() const { return static_cast<int>(mTicks / TimeSpan::kTicksPerMillisecond % 1000); }
int DateTime::dayOfWeek() const { return weekdayOfDayNumber(dayNumber()); }

int DateTime::dayOfYear() const { return static_cast<int>(dayNumber() - dayNumberOf(year(), 1, 1)) + 1; }

DateTime::Week DateTime::week() const {
    const int y = year();
    const std::int64_t jan1 = dayNumberOf(y, 1, 1);
    // Turns Sunday 0 into Monday 0, so Sunday becomes 6.
    const int jan1FromMonday = (weekdayOfDayNumber(jan1) + 6) % 7;
    const int firstMonday = (7 - jan1FromMonday) % 7;  // days from 1 January to the first Monday
    const std::int64_t daysIntoYear = dayNumber() - jan1;
    // Days before the first Monday are answered by 31 December of the previous year, which always
    // lies past that year's first Monday, so the recursion goes one level deep. 2023-01-01 was a
    // Sunday: firstMonday is 1, and 2022-12-31 gives (364 - 2) / 7 + 1 = week 52 of 2022.
    if (daysIntoYear >= firstMonday) return {y, static_cast<int>((daysIntoYear - firstMonday) / 7) + 1};
    // Year 1 starts on a Monday, so there is always a previous day here.
    return DateTime((jan1 - 1) * kDay).week();
}

int DateTime::weekOfYear() const { return week().number; }
int DateTime::weekYear() const { return week().year; }

TimeSpan DateTime::timeOfDay() const { return TimeSpan(mTicks % kDay); }
DateTime DateTime::date() const { return DateTime(mTicks - mTicks % kDay); }

DateTime DateTime::addDays(double days) const { return add(TimeSpan::fromDays(days)); }
DateTime DateTime::addHours(double hours) const { return add(TimeSpan::fromHours(hours)); }
DateTime DateTime::addMinutes(double minutes) const { return add(TimeSpan::fromMinutes(minutes)); }
DateTime DateTime::addSeconds(double seconds) const { return add(TimeSpan::fromSeconds(seconds)); }
DateTime DateTime::addMilliseconds(double ms) const { return add(TimeSpan::fromMilliseconds(ms)); }

DateTime DateTime::addTicks(std::int64_t ticks) const {
    // Both operands fit the calendar range after this check, so the sum cannot overflow.
    if (ticks > kMaxTicks || ticks < -kMaxTicks)
        throw std::out_of_range("adding " + std::to_string(ticks) + " ticks leaves the calendar");
    // The constructor rejects a sum below 0 or above kMaxTicks.
    return DateTime(mTicks + ticks);
}

// On 9999-12-31 the next midnight is past kMaxTicks, so this throws std::out_of_range.
DateTime DateTime::nextMidnight() const { return date().addTicks(kDay); }

DateTime DateTime::nextMonday() const {
    const int daysAhead = (8 - dayOfWeek()) % 7;  // Sunday 1, Monday 0 (then a full week), Saturday 2
    return date().addTicks((daysAhead == 0 ? 7 : daysAhead) * kDay);
}

// Exactly at midnight this is 86400; at 23:59:59.5 it is already 0.
std::int64_t DateTime::secondsUntilNextMidnight() const { return (nextMidnight() - *this).wholeSeconds(); }
std::int64_t DateTime::secondsUntilNextMonday() const { return (nextMonday() - *this).wholeSeconds(); }

std::string DateTime::toString() const {
    const Civil c = civil();
    char text[32];
    // The zero padding matters for reading back: readGeneralForm wants exactly four year digits
    // and two each for minute and second.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, hour(), minute(),
                  second());
    return text;
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    Fields f;
    bool read = readGeneralForm(text, f);
    if (!read) {
        // The failed attempt can leave digits behind: "2024-05-06 07:08:09" puts 20 in month
        // before '/' fails to match.
        f = Fields{};
        read = readIsoForm(text, f);
    }
    if (!read) return std::nullopt;
    // Must precede ticksOf, which would roll bad fields over. With valid fields the largest result
    // is exactly kMaxTicks, so the constructor below does not throw.
    if (!fieldsValid(f.year, f.month, f.day, f.hour, f.minute, f.second)) return std::nullopt;
    return DateTime(ticksOf(f.year, f.month, f.day, f.hour, f.minute, f.second) + f.fractionTicks);
}

}  // namespace engine
