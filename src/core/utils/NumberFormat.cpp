/*
 * Turns integers and reals into text under a numeric format and a culture. Finite values first
 * become a string of decimal digits with a point position, so scaling and rounding work on decimal
 * digits and not on binary fractions. formatDecimal then picks the path: an empty format goes to
 * general, a letter with up to two digits is a standard format, and whatever else goes to custom.
 * NaN and the infinities leave earlier, in formatReal, without a look at the format. The state
 * kept between calls is the per-thread memo of custom formats in parsed. A format that cannot be
 * applied throws FormatError.
 */
#include "src/core/utils/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "src/core/utils/Culture.h"

namespace game {
namespace {

// value = 0.d1 d2 d3 ... x 10^point; digits carry no leading or trailing zeros, and zero has none.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
    bool isInteger = false;

    bool isZero() const { return digits.empty(); }

    // Restores the digit rule after a change. A dropped leading zero moves the point, a trailing
    // one does not: "0070" with point 4 becomes "7" with point 2, still 70.
    void trim() {
        const auto first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits.clear();
            point = 0;
            return;
        }
        digits.erase(0, first);
        point -= static_cast<int>(first);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // Rounds half away from zero so that at most `keep` digits remain.
    void roundToDigits(int keep) {
        if (keep >= static_cast<int>(digits.size())) return;
        // A negative keep means the first digit lies at least one place below the rounding place,
        // so the result is zero: 0.05 to 0 decimals has point -1.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<std::size_t>(i)] == '9') {
                    digits[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<std::size_t>(i)];
                    break;
                }
            }
            // The carry ran past the first digit: 9.99 to one decimal goes from "99" to "00", then
            // "100" with point 2, which trim cuts to "1", that is 10. With keep 0 the loop does
            // not run, and 0.5 becomes 1 here.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        trim();
    }
    // May pass a negative count on to roundToDigits when the value is small. 12.345 has point 2,
    // so 2 decimals keep 4 digits.
    void roundToDecimals(int decimals) { roundToDigits(point + decimals); }

    char digitAt(int position) const {  // position 0 is the first digit after ... the point's left neighbour
        // Positions outside the stored digits read as '0'. This supplies the zeros that trim
        // removed and those between the point and the first digit: 0.05 is "5" with point -1, and
        // its fraction reads "05".
        if (position < 0 || position >= static_cast<int>(digits.size())) return '0';
        return digits[static_cast<std::size_t>(position)];
    }
    // Empty when the value is below 1, so a caller that wants a "0" there adds it.
    std::string integerDigits() const {
        std::string out;
        for (int i = 0; i < point; ++i) out += digitAt(i);
        return out;
    }
    std::string fractionDigits(int count) const {
        std::string out;
        for (int i = 0; i < count; ++i) out += digitAt(point + i);
        return out;
    }
    // Digits after the point that are significant (no trailing zeros).
    int significantDecimals() const { return std::max(0, static_cast<int>(digits.size()) - point); }
};

// Takes sign and magnitude apart so that the lowest 64-bit value fits too. 1200 becomes "12" with
// point 4.
Decimal fromInteger(bool negative, std::uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    d.isInteger = true;
    d.trim();
    return d;
}

template <class Real>
Decimal fromReal(Real value) {
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same Real.
    // Real must therefore stay float for a float: 0.1f gives "1e-01", while widened to double it
    // would show its binary error.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    d.digits = mantissa;
    // Scientific text has one digit before the point and Decimal has none, hence the + 1: 1.25e+01
    // becomes "125" with point 2.
    d.point = std::stoi(text.substr(e + 1)) + 1;
    d.trim();
    return d;
}

void scale(Decimal& d, int powerOfTen) {
    // Zero keeps point 0, otherwise integerDigits would give it a run of zeros.
    if (!d.isZero()) d.point += powerOfTen;
}

std::string group(const std::string& integerDigits, const Culture& culture) {
    std::string out;
    const int n = static_cast<int>(integerDigits.size());
    for (int i = 0; i < n; ++i) {
        // Counts from the right end, so the first group may be short: with 7 digits, separators go
        // before indexes 1 and 4, as in 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += culture.groupSeparator;
        out += integerDigits[static_cast<std::size_t>(i)];
    }
    return out;
}

std::string sign(const Decimal& d, const Culture& culture) {
    // Tests the digits as they are now, so a negative value rounded to zero loses its minus:
    // -0.004 under F2 is "0.00".
    return d.negative && !d.isZero() ? culture.negativeSign : std::string();
}

// Cuts the fraction at `decimals` without rounding, so callers round first or ask for all
// significant decimals.
std::string fixed(const Decimal& d, int decimals, bool grouped, const Culture& culture) {
    std::string integer = d.integerDigits();
    if (integer.empty()) integer = "0";
    std::string out = sign(d, culture) + (grouped ? group(integer, culture) : integer);
    if (decimals > 0) out += culture.decimalSeparator + d.fractionDigits(decimals);
    return out;
}

std::string exponentText(int exponent, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return std::string(exponent < 0 ? "E-" : "E+") + digits;
}

std::string scientific(const Decimal& d, int decimals, int minExponentDigits, bool padDecimals,
                       const Culture& culture) {
    // The point sits before the first digit in Decimal but after it in this notation, hence the -
    // 1.
    const int exponent = d.isZero() ? 0 : d.point - 1;
    std::string out = sign(d, culture);
    out += d.isZero() ? '0' : d.digits[0];
    std::string fraction;
    for (int i = 1; i <= decimals; ++i) fraction += d.digitAt(i);
    // When the fraction is all zeros, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased and no separator is written.
    if (!padDecimals) fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty()) out += culture.decimalSeparator + fraction;
    return out + exponentText(exponent, minExponentDigits);
}

// Chooses between plain and scientific notation by exponent, after rounding, since a carry can
// raise it. A precision of 0 or less means no rounding. An integer turns scientific only under a
// given precision: 12345 under G3 is rounded to "123" with exponent 4, at or above the limit 3,
// and gives 1.23E+04.
std::string general(Decimal d, int precision, const Culture& culture) {
    if (precision > 0) d.roundToDigits(precision);
    const int exponent = d.isZero() ? 0 : d.point - 1;
    const int limit = precision > 0 ? precision : 15;
    if (!d.isInteger && (exponent >= limit || exponent < -5))
        return scientific(d, static_cast<int>(d.digits.size()) - 1, 2, false, culture);
    if (d.isInteger && precision > 0 && exponent >= limit)
        return scientific(d, static_cast<int>(d.digits.size()) - 1, 2, false, culture);
    return fixed(d, d.significantDecimals(), false, culture);
}

// False means "treat it as a custom format", not an error. A precision of -1 tells the caller that
// none was given, which differs from an explicit 0 as in F0.
bool parseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3) return false;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char ch : format.substr(1)) {
            if (ch < '0' || ch > '9') return false;
            precision = precision * 10 + (ch - '0');
        }
    }
    letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    return true;
}

// ---- custom formats ----

std::vector<std::string> splitSections(std::string_view format) {
    // Starts with one section, so the result is never empty. Quotes and backslashes stay in the
    // text because analyse and custom interpret them again.
    std::vector<std::string> sections(1);
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
            sections.back() += c;
        } else if (c == '\\' && i + 1 < format.size()) {
            sections.back() += c;
            sections.back() += format[++i];
        } else if (c == '\'' || c == '"') {
            quote = c;
            sections.back() += c;
        } else if (c == ';' && sections.size() < 3) {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    // The later scans rely on this check: they jump to the closing quote with find and do not test
    // for npos.
    if (quote) throw FormatError("unclosed quote in a numeric format");
    return sections;
}

struct CustomLayout {
    int integerZeros = 0;   // placeholders from the first '0' up to the point
    int decimalZeros = 0;   // decimal places always shown
    int decimalPlaces = 0;  // decimal places shown when significant
    bool grouped = false;
    int thousandsScale = 0;  // divisions by 1000
    int percents = 0;
    bool hasPlaceholder = false;
};

// Reads the placeholders of one section before anything is written, skipping escaped and quoted
// characters. "#,##0.0#" gives grouped, integerZeros 1, decimalPlaces 2 and decimalZeros 1.
CustomLayout analyse(const std::string& section) {
    CustomLayout layout;
    bool afterPoint = false;
    bool seenZero = false;
    // The meaning of a comma depends on what follows. Another integer placeholder makes it
    // grouping; the point or the end of the section makes it a division by 1000, so "0,," divides
    // by a million.
    int pendingCommas = 0;
    bool placeholderSeen = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            i = section.find(c, i + 1);
            continue;
        }
        if (c == '0' || c == '#') {
            if (pendingCommas > 0 && placeholderSeen && !afterPoint) layout.grouped = true;
            pendingCommas = 0;
            placeholderSeen = true;
            layout.hasPlaceholder = true;
            if (afterPoint) {
                ++layout.decimalPlaces;
                // A '0' also forces the places before it: "0.0#0" always shows three.
                if (c == '0') layout.decimalZeros = layout.decimalPlaces;
            } else if (c == '0' || seenZero) {
                seenZero = true;
                ++layout.integerZeros;
            }
        } else if (c == ',') {
            if (!afterPoint) ++pendingCommas;
        } else if (c == '.') {
            if (!afterPoint) {
                layout.thousandsScale += pendingCommas;
                pendingCommas = 0;
                afterPoint = true;
            }
        } else if (c == '%') {
            ++layout.percents;
        }
    }
    if (!afterPoint) layout.thousandsScale += pendingCommas;
    return layout;
}

struct ParsedFormat {
    std::string format;
    std::vector<std::string> sections;
    std::vector<CustomLayout> layouts;
};

// A format's sections and layouts, parsed once: the game formats with a few patterns, and parsing one took
// longer than writing the number. The answer stays valid until the next call.
const ParsedFormat& parsed(std::string_view format) {
    constexpr std::size_t kKept = 16;
    // One memo per thread, so no lock is needed. A later call may reallocate the vector or
    // overwrite a slot, which ends the life of the returned reference.
    thread_local std::vector<ParsedFormat> memo;
    thread_local std::size_t oldest = 0;
    for (const ParsedFormat& p : memo)
        if (p.format == format) return p;
    // Parsing comes before any change to the memo, so a format that throws leaves no entry.
    ParsedFormat p{std::string(format), splitSections(format), {}};
    for (const std::string& section : p.sections) p.layouts.push_back(analyse(section));
    if (memo.size() < kKept) return memo.emplace_back(std::move(p));
    ParsedFormat& slot = memo[oldest];
    // Once 16 formats are kept, slots are replaced in turn, regardless of how recently they were
    // used.
    oldest = (oldest + 1) % kKept;
    slot = std::move(p);
    return slot;
}

std::string custom(Decimal d, std::string_view format, const Culture& culture) {
    const ParsedFormat& parsedFormat = parsed(format);
    const std::vector<std::string>& sections = parsedFormat.sections;
    const bool negative = d.negative && !d.isZero();
    std::size_t chosen = 0;
    // An empty section does not count, and the first one serves instead.
    if (negative && sections.size() >= 2 && !sections[1].empty()) chosen = 1;
    if (d.isZero() && sections.size() >= 3 && !sections[2].empty()) chosen = 2;
    const std::string& section = sections[chosen];
    const CustomLayout layout = parsedFormat.layouts[chosen];

    // Scaling must precede rounding, since the decimal places apply to the scaled number: 0.256
    // under "0%" becomes 25.6, then 26.
    scale(d, 2 * layout.percents - 3 * layout.thousandsScale);
    d.roundToDecimals(layout.decimalPlaces);

    std::string integer = d.integerDigits();
    while (static_cast<int>(integer.size()) < layout.integerZeros) integer.insert(integer.begin(), '0');
    if (layout.grouped) integer = group(integer, culture);
    std::string fraction = d.fractionDigits(layout.decimalPlaces);
    // Keeps the forced places and, up to decimalPlaces, the significant ones: 1.25 under "0.0##"
    // has forced 1, places 3 and significant 2, so 2 remain.
    const int keep = std::max(layout.decimalZeros, std::min(layout.decimalPlaces, d.significantDecimals()));
    fraction.resize(static_cast<std::size_t>(keep));

    std::string number = integer;
    if (!fraction.empty()) number += culture.decimalSeparator + fraction;

    std::string out;
    std::string trailing;  // literals among the digit placeholders
    bool numberWritten = false;
    bool inNumber = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        std::string literal;
        if (c == '0' || c == '#' || c == '.' || c == ',') {
            // The whole number goes out at the first placeholder or point; later ones write
            // nothing. A comma alone does not trigger it.
            if (!numberWritten && (c == '0' || c == '#' || c == '.')) {
                out += number;
                numberWritten = true;
                inNumber = true;
            }
            continue;
        }
        if (c == '\\') {
            if (i + 1 < section.size()) literal = section[++i];
        } else if (c == '\'' || c == '"') {
            const std::size_t end = section.find(c, i + 1);
            literal = section.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '%') {
            literal = (culture.spaceBeforePercent ? "\u00A0" : "") + culture.percentSymbol;
        } else {
            literal = c;
        }
        // A literal followed by more placeholders sits inside the digit run.
        const bool moreDigits = section.find_first_of("0#", i + 1) != std::string::npos;
        if (inNumber && moreDigits)
            trailing += literal;
        else {
            if (inNumber) {
                out += trailing;
                trailing.clear();
                inNumber = false;
            }
            out += literal;
        }
    }
    out += trailing;
    // Only the first section writes its own minus sign; an empty result for zero would say nothing.
    const bool showSign = negative && chosen == 0 && !d.isZero();
    // The minus goes before the literals too: -5 under "$0" is "-$5". A second section, when
    // chosen, must show the negative by its own text.
    return (showSign ? culture.negativeSign : std::string()) + out;
}

std::string formatDecimal(Decimal d, std::string_view format, const Culture& culture, bool integerArg,
                          std::int64_t rawSigned, int byteWidth) {
    char letter = 0;
    int precision = -1;
    if (format.empty()) return general(d, -1, culture);
    if (!parseStandard(format, letter, precision)) return custom(d, format, culture);
    switch (letter) {
        case 'D': {
            if (!integerArg) throw FormatError("format D takes an integer");
            std::string digits = d.integerDigits();
            // Zero has no stored digits. The padding counts digits without the sign: -42 under D5
            // is -00042.
            if (digits.empty()) digits = "0";
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            return sign(d, culture) + digits;
        }
        case 'X': {
            if (!integerArg) throw FormatError("format X takes an integer");
            std::uint64_t bits = static_cast<std::uint64_t>(rawSigned);
            // Cuts the sign extension down to the argument's own width: -1 in 4 bytes is FFFFFFFF.
            // Width 8 is left out because a shift by 64 is undefined.
            if (byteWidth < 8) bits &= (std::uint64_t{1} << (8 * byteWidth)) - 1;
            char buffer[32];
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
            std::string hex(buffer, r.ptr);
            // Looks at the format itself because parseStandard has already made `letter` upper
            // case.
            if (format[0] == 'X') std::transform(hex.begin(), hex.end(), hex.begin(), ::toupper);
            while (static_cast<int>(hex.size()) < precision) hex.insert(hex.begin(), '0');
            return hex;
        }
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            d.roundToDecimals(decimals);
            return fixed(d, decimals, letter == 'N', culture);
        }
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            // Scaled first, so the precision counts decimals of the percentage: 0.1256 under P1 is
            // 12.56, then 12.6.
            scale(d, 2);
            d.roundToDecimals(decimals);
            return fixed(d, decimals, true, culture) + (culture.spaceBeforePercent ? "\u00A0" : "") +
                   culture.percentSymbol;
        }
        case 'E': {
            const int decimals = precision < 0 ? 6 : precision;
            // One digit more than the decimals, for the digit before the point: 1234.5 under E2
            // keeps "123" and gives 1.23E+003.
            d.roundToDigits(decimals + 1);
            return scientific(d, decimals, 3, true, culture);
        }
        case 'G':
        case 'R':
            return general(d, letter == 'R' ? -1 : precision, culture);
        default:
            throw FormatError("unknown numeric format \"" + std::string(format) + "\"");
    }
}

template <class Real>
std::string formatReal(Real value, std::string_view format, const Culture& culture) {
    // These values have no decimal digits and must leave before fromReal, which expects an
    // exponent in the text.
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinity : culture.negativeInfinity;
    // The raw value and width only matter to X, which rejects reals before using them.
    return formatDecimal(fromReal(value), format, culture, false, 0, 8);
}

}  // namespace

std::string NumberFormat::format(std::int64_t value, std::string_view format, const Culture& culture, int byteWidth) {
    // Negates in unsigned arithmetic, because the lowest 64-bit value has no positive signed
    // counterpart.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return formatDecimal(fromInteger(value < 0, magnitude), format, culture, true, value, byteWidth);
}

std::string NumberFormat::format(std::uint64_t value, std::string_view format, const Culture& culture) {
    // The signed cast only carries the bits for X, which turns them back to unsigned; decimal
    // output uses the magnitude.
    return formatDecimal(fromInteger(false, value), format, culture, true, static_cast<std::int64_t>(value), 8);
}

std::string NumberFormat::format(float value, std::string_view format, const Culture& culture) {
    return formatReal(value, format, culture);
}

std::string NumberFormat::format(double value, std::string_view format, const Culture& culture) {
    return formatReal(value, format, culture);
}

}  // namespace game
