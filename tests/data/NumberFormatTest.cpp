// Number texts: the shortening cascades, sign options and highlight markup.
#include <gtest/gtest.h>

#include "src/data/format/NumberFormat.h"

namespace {
using game::SignOption;
using game::display::NumberFormat;

TEST(NumberFormatTest, ShorteningCascades) {
    struct Case {
        // The second argument is a prefix put before the number, as "$" and "x" show below.
        std::string (*shorten)(std::int64_t, std::string_view);
        std::int64_t amount;
        const char* text;
    };
    // Each function has its own starting point: 9999 stays whole with shortenAmount10K, while 1000
    // is already 1K with shortenAmount1K. Digits are cut off and not rounded, so 999999 gives 999K
    // and 1999999 gives 1M. A negative amount is only grouped, never shortened.
    const Case cases[] = {
        {NumberFormat::shortenAmount10K, 9999, "9,999"},      {NumberFormat::shortenAmount10K, 10000, "10K"},
        {NumberFormat::shortenAmount10K, 999999, "999K"},     {NumberFormat::shortenAmount10K, 1000000, "1M"},
        {NumberFormat::shortenAmount10K, 1999999, "1M"},      {NumberFormat::shortenAmount1K, 999, "999"},
        {NumberFormat::shortenAmount1K, 1000, "1K"},          {NumberFormat::shortenAmount1M, 999999, "999,999"},
        {NumberFormat::shortenAmount10M, 9999999, "9,999,999"}, {NumberFormat::shortenAmount10M, 1000000000, "1B"},
        {NumberFormat::shortenAmount1K, -5000, "-5,000"},     {NumberFormat::shortenAmount1Bs, 1000000000, "1,000,000,000"},
        {NumberFormat::shortenAmount1Bs, 2500000000, "2.5B"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shorten(c.amount, ""), c.text) << c.amount;
    // Here one decimal is kept, even for an amount too small to shorten: 950 becomes 950.0.
    EXPECT_EQ(NumberFormat::shortenAmountDouble(1500, "", 0), "1.5K");
    EXPECT_EQ(NumberFormat::shortenAmountDouble(950, "$", 0), "$950.0");
    EXPECT_EQ(NumberFormat::shortenAmount1K(2500, "x"), "x2K");
}

TEST(NumberFormatTest, SignOptions) {
    const std::pair<SignOption, const char*> table[] = {
        {SignOption::Auto, "-3"}, {SignOption::Never, "3"}, {SignOption::Always, "-3"}, {SignOption::AlwaysPositive, "+3"}};
    for (auto [option, text] : table) EXPECT_EQ(NumberFormat::formatNumber(-3.0f, option, "", ""), text);
    // The prefix goes before the sign and the suffix after the digits. The number is not scaled,
    // so 25 and not 0.25 gives 25%.
    EXPECT_EQ(NumberFormat::formatNumber(25.0f, SignOption::Always, "(", "%)"), "(+25%)");
    EXPECT_EQ(NumberFormat::formatNumber(1234.5), "1,234.5");
    EXPECT_EQ(NumberFormat::formatLevel(7, "Lv."), "Lv.7");
}

TEST(NumberFormatTest, HighlightMarkup) {
    // The size is a factor: 1.2 becomes 120%. The tags close in the reverse order of opening.
    auto [open, close] = NumberFormat::getHighlightedPrefixSuffix("#FF0000", 1.2f);
    EXPECT_EQ(open, "<color=#FF0000><size=120%>");
    EXPECT_EQ(close, "</size></color>");
    std::vector<std::string> args{"5", "10%"};
    // Rewrites the arguments in place, ready to be put into a pattern. Without a colour they get
    // the size tag alone, at 100%.
    NumberFormat::getHighlightedText("", args);
    EXPECT_EQ(args[0], "<size=100%>5</size>");
    EXPECT_EQ(args[1], "<size=100%>10%</size>");
}

}  // namespace
