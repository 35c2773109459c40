/*
 * Fills numbered patterns with typed arguments and builds countdown, amount and cut texts on top
 * of that, beside byte, hexadecimal and URL conversions, truncation of reals and delayed
 * callbacks. Arguments become text in FormatArg::toString, which appendFormatted calls for each
 * placeholder it parses. formatIn lets a FormatError through, while FormatString catches it and
 * returns the raw pattern. formatTimer and shortenAmount format numbers in the process's current
 * culture, the other text builders in the game's fixed one. The state kept between calls is the
 * routine host, held in GameServices.
 */
#include "src/core/utils/CommonUtils.h"

#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Encoding.h"
#include "engine/resources/TextTable.h"
#include "engine/routine/Routine.h"
#include "src/core/services/GameServices.h"
#include "src/core/utils/Culture.h"
#include "src/core/utils/NumberFormat.h"

namespace game {

// ---- arguments ----

std::string FormatArg::toString(std::string_view format, const Culture& culture) const {
    switch (kind_) {
        case Kind::Null:
            return {};
        case Kind::Text:
            return text_;
        case Kind::Bool:
            // A bool shares signed_ with the integers, and its format is ignored.
            return signed_ ? "True" : "False";
        case Kind::Signed:
            return NumberFormat::format(signed_, format, culture, static_cast<int>(bytes_));
        case Kind::Unsigned:
            return NumberFormat::format(unsigned_, format, culture);
        case Kind::Single:
            return NumberFormat::format(static_cast<float>(real_), format, culture);
        case Kind::Double:
            return NumberFormat::format(real_, format, culture);
        case Kind::Enum:
            // The empty format is taken here first, which is what allows the next test to read
            // format[0].
            if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f") return text_;
            // D must stand alone, while X may carry more characters: "X4" goes on to NumberFormat,
            // "D4" throws.
            if (format == "D" || format == "d" || format[0] == 'X' || format[0] == 'x')
                return NumberFormat::format(signed_, format, culture, static_cast<int>(bytes_));
            throw FormatError("format \"" + std::string(format) + "\" does not apply to an enumeration");
    }
    return {};
}

// ---- composite formatting ----

namespace {

// Appends to out as it scans, so a throw leaves a partly filled text there; both callers pass a
// local string and drop it on failure.
void appendFormatted(std::string& out, std::string_view format, std::span<const FormatArg> args,
                     const Culture& culture) {
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        // Outside a placeholder a closing brace counts only when doubled, so "a}}b" gives "a}b"
        // and "a}b" throws.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // index
        std::size_t index = 0;
        // Tells "{}" from "{0}", since both leave index at 0.
        bool hasDigit = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Checked after each digit, so a long run of digits stops here before the
            // multiplication can overflow.
            if (index > 1000000) throw FormatError("placeholder index too large");
            hasDigit = true;
            ++i;
        }
        if (!hasDigit) throw FormatError("placeholder without an index");
        while (i < n && format[i] == ' ') ++i;
        // alignment
        long alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool negative = false;
            if (i < n && format[i] == '-') {
                negative = true;
                ++i;
            }
            bool alignDigit = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > 100000) throw FormatError("alignment too large");
                alignDigit = true;
                ++i;
            }
            if (!alignDigit) throw FormatError("alignment without a width");
            if (negative) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        // format
        std::string itemFormat;
        if (i < n && format[i] == ':') {
            ++i;
            // The item format ends at the first '}', so a doubled brace is not an escape inside a
            // placeholder.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') throw FormatError("'{' inside a format item");
                itemFormat += format[i++];
            }
        }
        // Catches a pattern that ends too early as well as stray characters, as in "{0" or "{0x}".
        if (i >= n || format[i] != '}') throw FormatError("unclosed placeholder");
        ++i;
        // Arguments that no placeholder names are ignored; only an index past the end is an error.
        if (index >= args.size()) throw FormatError("placeholder index beyond the arguments");
        const std::string text = args[index].toString(itemFormat, culture);
        // The sign picks the side and the size gives the width: 42 in {0,5} gets three spaces
        // before it, in {0,-5} three after it. A longer text is kept whole.
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::string pad = text.size() < width ? std::string(width - text.size(), ' ') : std::string();
        if (alignment > 0) out += pad;
        out += text;
        if (alignment < 0) out += pad;
    }
}

// Whole-seconds counts as single-precision reals cut toward zero; saturated instead of overflowing.
int truncToInt(float v) {
    // NaN and out-of-range values are sorted out first because converting them to int is undefined
    // behaviour in C++.
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

// Shifts the wanted decimals left of the point, drops the rest and shifts back: 1.25 with scale 10
// becomes 12.5, then 12, then 1.2. Negative values also move toward zero, so -1.25 gives -1.2.
float cutDecimals(float f, float scale) {
    const float scaled = f * scale;
    // The 32-bit conversion is defined only within this range; NaN and infinities fail the test
    // and go to std::trunc.
    if (std::fabs(scaled) < 2147483648.0f) return static_cast<float>(static_cast<std::int32_t>(scaled)) / scale;
    // Beyond 32 bits the cut is done on the real itself, which is already whole at that size.
    return std::trunc(scaled) / scale;
}

// Gives the host reference a type of its own, by which GameServices looks it up.
struct RoutineHost {
    engine::Ref<engine::Behaviour> host;
};
// Returns the stored reference itself, so assigning to the result changes the host that later
// calls find.
engine::Ref<engine::Behaviour>& routineHostRef() { return GameServices::current().get<RoutineHost>().host; }

// Adds nothing to Behaviour; it exists so that a created object has a component on which routines
// can be started.
class ScheduledCallbackHost : public engine::Behaviour {};

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once scheduledCallback has returned and the wait is still running.
engine::Routine internalScheduledCallback(float delay, std::function<void()> callback) {
    co_await engine::seconds(delay);
    if (callback) callback();
}

// UTF-8 byte offsets at which each of the first `units` UTF-16 code units ends.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string CommonUtils::formatIn(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    appendFormatted(out, format, args, culture);
    return out;
}

std::string CommonUtils::FormatCount(std::string_view key, long long count) {
    const std::string one = std::string(key) + ".one";
    // The table is asked only when count is 1. If it has no ".one" entry, the plain key serves for
    // 1 too, and the count is passed as {0} either way.
    const bool single = count == 1 && engine::Engine::current().system<engine::TextTable>().contains(one);
    return FormatString(engine::Texts::get(single ? std::string_view(one) : key), count);
}

std::string CommonUtils::FormatString(std::string_view format, std::span<const FormatArg> args) {
    const Culture& culture = Culture::game();
    std::string builder;
    try {
        appendFormatted(builder, format, args, culture);
        return builder;
    } catch (const std::exception&) {
        // The partly built text is dropped and the pattern returned unfilled, so a bad pattern or
        // argument format shows up on screen instead of stopping the caller.
        return std::string(format);
    }
}

std::string CommonUtils::GetString(std::span<const FormatArg> args) {
    std::string builder;
    for (const FormatArg& arg : args) builder += arg.toString({}, Culture::game());
    return builder;
}

// ---- countdowns ----

std::string CommonUtils::formatTimerHours(std::int64_t timeSecond, std::string_view format) {
    // Zeros still go through the caller's pattern, so a negative time keeps the same layout as any
    // other.
    if (timeSecond < 0) return FormatString(format, 0, 0, 0);
    const std::int64_t hours = timeSecond / 3600;
    const int minutes = truncToInt(std::fmod(static_cast<float>(timeSecond) / 60.0f, 60.0f));
    const std::int64_t seconds = timeSecond % 60;
    // For 90061 seconds the arguments are 25, 1 and 1: the hours run past 24, while minutes and
    // seconds wrap at 60.
    return FormatString(format, hours, minutes, seconds);
}

std::string CommonUtils::formatTimerMins(std::int64_t timeSecond, std::string_view format) {
    if (timeSecond < 0) return FormatString(format, 0, 0);
    const int minutes = truncToInt(static_cast<float>(timeSecond) / 60.0f);
    const std::int64_t seconds = timeSecond % 60;
    // For 3725 seconds the arguments are 62 and 5.
    return FormatString(format, minutes, seconds);
}

std::string CommonUtils::formatTimer(std::int64_t timeSecond) {
    if (timeSecond < 0) return std::string(kTimerNegative);
    const float t = static_cast<float>(timeSecond);
    const int days = truncToInt(t / 86400.0f);
    const int hours = truncToInt(std::fmod(t / 3600.0f, 24.0f));
    const int minutes = truncToInt(std::fmod(t / 60.0f, 60.0f));
    const std::int64_t seconds = timeSecond % 60;
    const Culture& culture = Culture::current();
    // The largest non-zero unit picks the pattern and smaller ones are dropped: 90061 seconds give
    // "1d 1h", 3725 give "1h 2m" and 125 give "02:05".
    if (days >= 1) return formatIn(culture, kTimerDays, {FormatArg(days), FormatArg(hours)});
    if (hours >= 1) return formatIn(culture, kTimerHours, {FormatArg(hours), FormatArg(minutes)});
    return formatIn(culture, kTimerMinutes, {FormatArg(minutes), FormatArg(seconds)});
}

// ---- amounts and texts ----

std::string CommonUtils::shortenAmount(std::int64_t amount, std::int64_t threshold, std::string_view format) {
    const Culture& culture = Culture::current();
    // The number is turned into text before it enters the pattern, which is how the two can use
    // different cultures.
    auto scaled = [&](float divisor, std::string_view pattern) {
        const float v = static_cast<float>(amount) / divisor;
        return FormatString(pattern, NumberFormat::format(v, format, culture));
    };
    // The tiers must be tried from largest to smallest, since a billion also passes the later
    // tests. With a threshold of 10000, 2500 stays unscaled, while 2500000 becomes 2.5 in the
    // millions pattern. Negative amounts match no tier and are written in full.
    if (amount >= 1000000000 && amount >= threshold) return scaled(1000000000.0f, kAmountBillions);
    if (amount >= 1000000 && amount >= threshold) return scaled(1000000.0f, kAmountMillions);
    if (amount >= 1000 && amount >= threshold) return scaled(1000.0f, kAmountThousands);
    return NumberFormat::format(amount, format, culture);
}

std::string CommonUtils::CutString(std::string_view str, int maxlength) {
    // The sign test comes first because a negative maxlength cast to size_t would become huge and
    // let every text through.
    if (maxlength >= 0 && engine::Utf8::utf16Length(str) <= static_cast<std::size_t>(maxlength)) return std::string(str);
    if (maxlength < 3) throw std::invalid_argument("CommonUtils.CutString: maxlength must be at least 3 to cut");
    // Three units are set aside for the dots of kCutText: with maxlength 10, a text of 12 units
    // keeps 7. The result is a byte count, as substr needs.
    const std::size_t kept = engine::Utf8::prefixOfUtf16Units(str, static_cast<std::size_t>(maxlength - 3));
    // The text goes in as an argument, so braces inside it are copied and not read as
    // placeholders.
    return FormatString(kCutText, std::string(str.substr(0, kept)));
}

std::string CommonUtils::ToHexString(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

std::vector<std::uint8_t> CommonUtils::strToHexByte(std::string_view hexString) {
    // Lengths only: the text may be a token or a key, which has no place in a log.
    engine::Debug::log("strToHexByte: " + std::to_string(hexString.size()) + " characters");
    std::string clean;
    for (char c : hexString)
        if (c != ' ') clean += c;
    // "ABC" becomes "AB0C" and gives the bytes AB and 0C. The length is even from here on, so the
    // loop can read clean[i + 1].
    if (clean.size() % 2 == 1) clean.insert(clean.size() - 1, 1, '0');
    std::vector<std::uint8_t> bytes;
    bytes.reserve(clean.size() / 2);
    for (std::size_t i = 0; i < clean.size(); i += 2) {
        const int hi = hexDigit(clean[i]), lo = hexDigit(clean[i + 1]);
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("CommonUtils.strToHexByte: a pair is not two hexadecimal digits");
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    engine::Debug::log("strToHexByte: " + std::to_string(bytes.size()) + " bytes");
    return bytes;
}

std::array<std::uint8_t, 8> CommonUtils::UlongToByte(std::uint64_t ul) {
    std::array<std::uint8_t, 8> bytes{};
    // The most significant byte comes first whatever the machine's byte order: i = 0 shifts by 56
    // bits, i = 7 by none, so 0x0102 ends in 1, 2.
    for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(ul >> (8 * (7 - i)));
    return bytes;
}

std::string CommonUtils::escapeStringToUrl(std::string_view s) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (char ch : s) {
        // Plain char may be signed; without this cast, bytes from 0x80 up could give negative
        // indexes into kDigits.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            escaped += ch;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += kDigits[c >> 4];
            escaped += kDigits[c & 0x0F];
        }
    }
    // Form escaping writes spaces as '+'; the receivers expect %20.
    std::string out;
    // Each '+' found here stands for a space, because a literal plus is already "%2B": "a b+c"
    // goes through "a+b%2Bc" to "a%20b%2Bc".
    for (char ch : escaped) {
        if (ch == '+')
            out += "%20";
        else
            out += ch;
    }
    return out;
}

void CommonUtils::print(const FormatArg& content) { engine::Debug::log(content.toString({}, Culture::game())); }

float CommonUtils::GetFloat1(float f) { return cutDecimals(f, 10.0f); }
float CommonUtils::GetFloat2(float f) { return cutDecimals(f, 100.0f); }
float CommonUtils::GetFloat3(float f) { return cutDecimals(f, 1000.0f); }

// ---- delayed callbacks ----

void CommonUtils::setRoutineHost(engine::Behaviour* host) { routineHostRef() = host; }

void CommonUtils::scheduledCallback(float delay, std::function<void()> callback) {
    // Leaves before the host lookup, so an empty callback never causes a host object to be
    // created.
    if (!callback) return;
    // Must stay a reference: the host assigned below is then stored in GameServices and reused by
    // the next call.
    engine::Ref<engine::Behaviour>& host = routineHostRef();
    if (!host) {
        engine::GameObject* object = engine::GameObject::create("ScheduledCallbacks");
        engine::Object::dontDestroyOnLoad(object);
        host = object->addComponent<ScheduledCallbackHost>();
    }
    host->startRoutine(internalScheduledCallback(delay, std::move(callback)));
}

// ---- directions ----

FourDirection CommonUtils::getOppositeFourDirection(FourDirection direction) {
    switch (direction) {
        case FourDirection::Left:
            return FourDirection::Right;
        case FourDirection::Right:
            return FourDirection::Left;
        case FourDirection::Front:
            return FourDirection::Back;
        case FourDirection::Back:
            return FourDirection::Front;
    }
    // Reached only by a value outside the four enumerators.
    return FourDirection::Left;
}

// Rotates x and y by angleOffset degrees about the z axis and passes z through: (1, 0, 5) turned
// by 90 gives about (0, 1, 5). The length of the vector is kept up to rounding, so a unit
// direction needs no new normalising.
engine::Vector3 CommonUtils::getDirectionFromBaseAndAngleOffet(engine::Vector3 baseDirection, float angleOffset) {
    const double a = static_cast<double>(angleOffset * 0.017453292f);
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    return {baseDirection.x * c - baseDirection.y * s, baseDirection.x * s + baseDirection.y * c, baseDirection.z};
}

}  // namespace game
