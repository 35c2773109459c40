/*
 * Builds number texts by choosing a pattern and filling it through CommonUtils::FormatString.
 * Forms without a SignOption hand their affixes straight to three(), while those with one pass
 * through signedForm, which settles the sign first and attaches the affixes afterwards. The
 * shorteners scale large amounts down, choose a K, M or B suffix and give the result back to those
 * formatters. The highlight functions wrap texts that are already formatted, so they come last.
 * Nothing here keeps state between calls.
 */
#include "src/data/format/NumberFormat.h"

#include <cmath>

#include "src/core/utils/CommonUtils.h"

namespace game::display {
namespace {
std::string three(std::string_view pattern, std::string_view prefix, const FormatArg& number, std::string_view suffix) {
    return CommonUtils::FormatString(pattern, {FormatArg(prefix), number, FormatArg(suffix)});
}

// Templated so that a float reaches FormatArg as a float and a double as a double.
template <class Real>
std::string signedForm(Real number, SignOption signOption, std::string_view prefix, std::string_view suffix) {
    std::string inner;
    switch (signOption) {
        case SignOption::Never: inner = three(NumberFormat::kNumberPattern, "", std::abs(number), ""); break;
        // The magnitude goes through the signed pattern, so -5 and 5 both read +5, and 0 reads +0.
        // Always, below, keeps the minus of -5.
        case SignOption::AlwaysPositive: inner = three(NumberFormat::kSignedPattern, "", std::abs(number), ""); break;
        case SignOption::Always: inner = three(NumberFormat::kSignedPattern, "", number, ""); break;
        default: inner = three(NumberFormat::kNumberPattern, "", number, ""); break;
    }
    return std::string(prefix) + inner + std::string(suffix);
}
}  // namespace

std::string NumberFormat::formatNumber(int number, std::string_view prefix, std::string_view suffix) { return three(kNumberPattern, prefix, number, suffix); }
std::string NumberFormat::formatNumber(float number, std::string_view prefix, std::string_view suffix) { return three(kNumberPattern, prefix, number, suffix); }
std::string NumberFormat::formatNumber(double number, std::string_view prefix, std::string_view suffix) { return three(kNumberPattern, prefix, number, suffix); }

std::string NumberFormat::formatNumberPointSingleDigit(double number, std::string_view prefix, std::string_view suffix) {
    return three(kOneDecimalPattern, prefix, number, suffix);
}
std::string NumberFormat::formatNumberPointDoubleDigit(double number, std::string_view prefix, std::string_view suffix) {
    return three(kTwoDecimalPattern, prefix, number, suffix);
}
std::string NumberFormat::formatSignedNumber(double number, std::string_view prefix, std::string_view suffix) {
    return three(kSignedPattern, prefix, number, suffix);
}

std::string NumberFormat::formatNumber(float number, SignOption signOption, std::string_view prefix, std::string_view suffix) {
    return signedForm(number, signOption, prefix, suffix);
}
std::string NumberFormat::formatNumber(double number, SignOption signOption, std::string_view prefix, std::string_view suffix) {
    return signedForm(number, signOption, prefix, suffix);
}

std::string NumberFormat::formatLevel(int level, std::string_view prefix) { return std::string(prefix) + std::to_string(level); }

std::string NumberFormat::shortenAmountLong(std::int64_t amount, std::string_view prefix, std::int64_t threshold) {
    std::int64_t value = amount;
    std::string_view suffix = kEmptyAffix;
    // The threshold is tested together with the unit: 12345 becomes 12K at threshold 10000 but
    // stays 12,345 at 100000. Negative amounts are never shortened.
    if (amount >= 1000000000 && amount >= threshold) {
        // Integer division drops the remainder, so 1999999999 shows as 1B.
        value = amount / 1000000000, suffix = kBillions;
    } else if (amount >= 1000000 && amount >= threshold) {
        value = amount / 1000000, suffix = kMillions;
    } else if (amount < 0 || amount < 1000 || amount < threshold) {
        value = amount;
    } else {
        value = amount / 1000, suffix = kThousands;
    }
    return formatNumber(static_cast<double>(value), prefix, suffix);
}

std::string NumberFormat::shortenAmount1Bs(std::int64_t amount, std::string_view prefix) {
    // Strictly above a billion: 1000000000 itself is written out in full, while 2500000000 gives
    // 2.5B, because the float division keeps the fraction that shortenAmountLong drops.
    if (amount > 1000000000) return formatNumber(static_cast<float>(amount) / 1000000000.0f, prefix, kBillions);
    return std::string(prefix) + CommonUtils::FormatString(kWholeNumberPattern, {FormatArg(amount)});
}

std::string NumberFormat::shortenAmountDouble(double amount, std::string_view prefix, std::int64_t threshold) {
    const double limit = static_cast<double>(threshold);
    // NaN fails every ordered comparison, so without its own test it would fall through to the
    // last line and gain a K. With threshold 1000, 999 stays unscaled and 1500 gives 1.5K.
    if (std::isnan(amount) || amount < limit || amount < 1000) return formatNumberPointSingleDigit(amount, prefix, kEmptyAffix);
    if (amount >= 1e9) return formatNumberPointSingleDigit(amount / 1e9, prefix, kBillions);
    if (amount >= 1e6) return formatNumberPointSingleDigit(amount / 1e6, prefix, kMillions);
    return formatNumberPointSingleDigit(amount / 1e3, prefix, kThousands);
}

std::pair<std::string, std::string> NumberFormat::getHighlightedPrefixSuffix(std::string_view colorCode, float scale) {
    const std::string colour = colorCode.empty() ? std::string() : std::string(kColourBefore) + std::string(colorCode) + std::string(kColourAfter);
    // A scale of 1.5 is written as 150 percent. Colour opens before size, so the closing text ends
    // size before colour to keep the markup nested.
    std::string opening = CommonUtils::FormatString(kHighlightOpening, {FormatArg(colour), FormatArg(scale * 100.0f)});
    std::string closing = CommonUtils::FormatString(kHighlightClosing, {FormatArg(colorCode.empty() ? std::string_view() : kColourClosing)});
    return {std::move(opening), std::move(closing)};
}

// Edits the caller's strings and returns the same vector, so a second call on it would wrap the
// texts twice.
std::vector<std::string>& NumberFormat::getHighlightedText(std::string_view colorCode, float highlightScale, std::vector<std::string>& args) {
    const auto [opening, closing] = getHighlightedPrefixSuffix(colorCode, highlightScale);
    for (std::string& arg : args) arg = opening + arg + closing;
    return args;
}

}  // namespace game::display
