#pragma once
// The number texts of the screens: amounts between a prefix and a suffix, signed bonuses, levels, large
// amounts shortened with K, M or B, and the highlight markup (colour and size) wrapped around the values of a
// description. Every text goes through CommonUtils' fixed culture.
//
// In namespace game::display: game::NumberFormat is already the format-string engine of src/core/utils.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// How a sign is written.
enum class SignOption : int { Auto = 0, Never = 1, Always = 2, AlwaysPositive = 3 };

namespace display {

class NumberFormat {
public:
    NumberFormat() = delete;

    // Patterns of three arguments: prefix, number, suffix.
    static constexpr std::string_view kNumberPattern = "{0}{1:#,0.##}{2}";
    static constexpr std::string_view kOneDecimalPattern = "{0}{1:#,0.0}{2}";
    static constexpr std::string_view kTwoDecimalPattern = "{0}{1:#,0.00}{2}";
    static constexpr std::string_view kSignedPattern = "{0}{1:+#,0.##;-#,0.##;+0}{2}";
    static constexpr std::string_view kWholeNumberPattern = "{0:#,0}";
    static constexpr std::string_view kThousands = "K";
    static constexpr std::string_view kMillions = "M";
    static constexpr std::string_view kBillions = "B";
    static constexpr std::string_view kEmptyAffix = "";
    // Opening: the colour part, then the size in percent; closing: the size's end, then the colour's.
    static constexpr std::string_view kHighlightOpening = "{0}<size={1:0.##}%>";
    static constexpr std::string_view kHighlightClosing = "</size>{0}";
    static constexpr std::string_view kColourBefore = "<color=";
    static constexpr std::string_view kColourAfter = ">";
    static constexpr std::string_view kColourClosing = "</color>";

    static std::string formatNumber(int number, std::string_view prefix = kEmptyAffix, std::string_view suffix = kEmptyAffix);
    static std::string formatNumber(float number, std::string_view prefix = kEmptyAffix, std::string_view suffix = kEmptyAffix);
    static std::string formatNumber(double number, std::string_view prefix = kEmptyAffix, std::string_view suffix = kEmptyAffix);
    static std::string formatNumberPointSingleDigit(double number, std::string_view prefix = kEmptyAffix, std::string_view suffix = kEmptyAffix);
    static std::string formatNumberPointDoubleDigit(double number, std::string_view prefix = kEmptyAffix, std::string_view suffix = kEmptyAffix);
    static std::string formatSignedNumber(double number, std::string_view prefix = kEmptyAffix, std::string_view suffix = kEmptyAffix);
    static std::string formatNumber(float number, SignOption signOption, std::string_view prefix, std::string_view suffix);
    static std::string formatNumber(double number, SignOption signOption, std::string_view prefix, std::string_view suffix);
    static std::string formatLevel(int level, std::string_view prefix);

    static std::string shortenAmountLong(std::int64_t amount, std::string_view prefix, std::int64_t threshold);
    static std::string shortenAmount1K(std::int64_t amount, std::string_view prefix = kEmptyAffix) { return shortenAmountLong(amount, prefix, 1000); }
    static std::string shortenAmount10K(std::int64_t amount, std::string_view prefix = kEmptyAffix) { return shortenAmountLong(amount, prefix, 10000); }
    static std::string shortenAmount100K(std::int64_t amount, std::string_view prefix = kEmptyAffix) { return shortenAmountLong(amount, prefix, 100000); }
    static std::string shortenAmount1M(std::int64_t amount, std::string_view prefix = kEmptyAffix) { return shortenAmountLong(amount, prefix, 1000000); }
    static std::string shortenAmount10M(std::int64_t amount, std::string_view prefix = kEmptyAffix) { return shortenAmountLong(amount, prefix, 10000000); }
    static std::string shortenAmount1Bs(std::int64_t amount, std::string_view prefix = kEmptyAffix);
    static std::string shortenAmountDouble(double amount, std::string_view prefix, std::int64_t threshold);

    // (opening, closing); an empty colour code gives the size markup alone.
    static std::pair<std::string, std::string> getHighlightedPrefixSuffix(std::string_view colorCode, float scale);
    // Every element wrapped in the opening and closing texts, in place; returns args.
    static std::vector<std::string>& getHighlightedText(std::string_view colorCode, float highlightScale, std::vector<std::string>& args);
    static std::vector<std::string>& getHighlightedText(std::string_view colorCode, std::vector<std::string>& args) {
        return getHighlightedText(colorCode, 1.0f, args);
    }
};

}  // namespace display
}  // namespace game
