// Description texts filled from design-data numbers: percentages, signs, level growth and highlights.
#include <gtest/gtest.h>

#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/StringFormation.h"
#include "src/data/format/StringFormationLong.h"
#include "src/data/format/StringValueIncrement.h"

namespace {
using namespace game;

// The flag changes only the display: 0.25 is shown as 25%, but the stored number stays 0.25. The
// integer form cuts towards zero, so -2.7 gives -2, where rounding down would give -3.
TEST(ValueFormationTest, PercentageIsShownTimesHundredWithSuffix) {
    EXPECT_EQ(ValueFormation(0.25f, true).getDisplayedValue(), "25%");
    EXPECT_EQ(ValueFormation(0.25f, false).getDisplayedValue(), "0.25");
    EXPECT_EQ(ValueFormation(0.25f, true).getPercentageSuffix(), "%");
    EXPECT_EQ(ValueFormation(0.25f, false).getPercentageSuffix(), "");
    EXPECT_EQ(ValueFormation(0.25f, true).displayingMultiplier(), 100);
    EXPECT_EQ(ValueFormation(-2.7f, false).valueInt(), -2);
}

TEST(ValueFormationTest, SignOptionsTable) {
    struct Row {
        float value;
        bool percentage;
        SignOption option;
        const char* text;
    };
    // Auto shows only a minus, Never drops the sign, Always adds a plus to positive values and
    // keeps a minus, and AlwaysPositive shows the size with a plus even for -10. Percentages
    // follow the same rules after the multiplication.
    const Row rows[] = {
        {-10, false, SignOption::Auto, "-10"},   {-10, false, SignOption::Never, "10"},
        {-10, false, SignOption::Always, "-10"}, {-10, false, SignOption::AlwaysPositive, "+10"},
        {10, false, SignOption::Auto, "10"},     {10, false, SignOption::Always, "+10"},
        {0.5f, true, SignOption::Always, "+50%"}, {-0.5f, true, SignOption::Never, "50%"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ValueFormation(row.value, row.percentage).getDisplayedValue(row.option), row.text)
            << row.value << " option " << static_cast<int>(row.option);
}

TEST(ValueFormationTest, IncrementGrowsPerFullInterval) {
    // Base 10, plus 2 for each full 3 levels: level 2 has no full interval and stays at 10, level
    // 3 gives 12, and level 7 has two and gives 14. The increment's own text does not depend on
    // the level.
    const ValueIncrement growing(10, false, 2, 3);
    const std::pair<int, float> levels[] = {{0, 10}, {1, 10}, {2, 10}, {3, 12}, {7, 14}};
    for (auto [level, value] : levels) EXPECT_FLOAT_EQ(growing.getValue(level), value) << level;
    EXPECT_EQ(growing.getDisplayedValue(7, SignOption::Always), "+14");
    EXPECT_EQ(growing.getDisplayedIncrementValue(SignOption::Always), "+2");
    EXPECT_EQ(ValueIncrement(0.1f, true, 0.05f, 1).getDisplayedIncrementValue(SignOption::Auto), "5%");
}

TEST(ValueFormationTest, IntervalBelowOneReadsAsOne) {
    // The interval is a divisor, so 0 has to be caught. Both values act as 1, and level 5 gives 1
    // + 5 × 1 = 6.
    for (int interval : {0, -4}) {
        const ValueIncrement growing(1, false, 1, interval);
        EXPECT_FLOAT_EQ(growing.getValue(5), 6) << interval;
    }
}

TEST(ValueFormationTest, ContentFillsTable) {
    struct Row {
        StringFormation formation;
        const char* text;
    };
    // With fewer values than placeholders the text comes back untouched, so even {0} stays
    // although its value is there.
    const Row rows[] = {
        {{"Deal {0} and heal {1}", {ValueFormation(0.25f, true), ValueFormation(30, false)}}, "Deal 25% and heal 30"},
        {{"{0} and {1}", {ValueFormation(1, false)}}, "{0} and {1}"},
        {{"No numbers", {}}, "No numbers"},
        {{"Loss {0}", {ValueFormation(-3, false)}}, "Loss -3"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.formation.getFormattedContent(), row.text) << row.formation.content;
}

TEST(ValueFormationTest, FirstAndSecondValuesAreRaw) {
    // These accessors return the stored 0.25, not the displayed 25, and give 0 where the list has
    // no such entry.
    const StringFormation one{"{0}", {ValueFormation(0.25f, true)}};
    EXPECT_FLOAT_EQ(one.firstValue(), 0.25f);
    EXPECT_FLOAT_EQ(one.secondValue(), 0);
    EXPECT_FLOAT_EQ(StringFormation{}.firstValue(), 0);
}

TEST(ValueFormationTest, LongPercentageMultipliesInSixtyFourBits) {
    // Three billion is already beyond a 32-bit int, and times 100 it is 300 billion, so both the
    // value and the product need 64 bits. The long form also groups the digits with commas.
    const ValueFormationLong big(3'000'000'000LL, true);
    EXPECT_EQ(big.getDisplayedValue(), "300,000,000,000%");
    const StringFormationLong content{"Gain {0}", {big}};
    EXPECT_EQ(content.getFormattedContentPercentage(), "Gain 300,000,000,000%");
}

TEST(ValueFormationTest, HighlightsWrapEveryValue) {
    const StringFormation formation{"Deal {0}", {ValueFormation(0.25f, true)}};
    // An empty colour leaves out the colour tag but keeps the size tag. The size factor is shown
    // as a percentage, so 1.5 becomes 150%.
    EXPECT_EQ(formation.getHighlightedContentPercentage("#FF0000"), "Deal <color=#FF0000><size=100%>25%</size></color>");
    EXPECT_EQ(formation.getHighlightedContentPercentage(""), "Deal <size=100%>25%</size>");
    const StringFormationLong longForm{"{0}", {ValueFormationLong(5, false)}};
    EXPECT_EQ(longForm.getHighlightedContent("#00FF00"), "<color=#00FF00><size=100%>5</size></color>");
    // At level 4 with an interval of 2 the value is 0.1 + 2 × 0.05 = 0.2, shown as 20%.
    const StringValueIncrement growing{"Attack {0}", {ValueIncrement(0.1f, true, 0.05f, 2)}};
    EXPECT_EQ(growing.getHighlightedContent(4, "", 1.5f), "Attack <size=150%>20%</size>");
    EXPECT_EQ(growing.getFormattedContent(4, SignOption::Always), "Attack +20%");
}

// The cards of the design data, filled through the English text table: every placeholder finds its value.
class DesignFormationTest : public engine::testing::EngineFixture {
protected:
    DesignFormationTest() { engine::Texts::load(engine::Texts::defaultFile()); }
};

TEST_F(DesignFormationTest, CardDescriptionsFillEveryPlaceholder) {
    const PersistenceAsset& data = PersistenceAsset::instance();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(data.listBonusCard.empty());
    for (const BonusCardAsset& card : data.listBonusCard) {
        // Works on a copy because the asset is shared and const. Its content field holds a key
        // into the text table, which is swapped for the real text before filling.
        StringFormation text = card.valueFormation;
        text.content = engine::Texts::get(card.valueFormation.content);
        const std::string filled = text.getFormattedContent();
        // A text with too few values is returned unfilled, so a brace left over points to a card
        // whose numbers do not match its text.
        EXPECT_EQ(filled.find('{'), std::string::npos) << card.id << ": " << filled;
    }
    for (const MagicCardAsset& card : data.listMagicCard) {
        StringValueIncrement text = card.valueIncrement;
        text.content = engine::Texts::get(card.valueIncrement.content);
        for (int level : {0, 3}) {
            const std::string filled = text.getFormattedContent(level, SignOption::Auto);
            EXPECT_EQ(filled.find('{'), std::string::npos) << card.id << ": " << filled;
        }
    }
}

TEST_F(DesignFormationTest, AGrowingCardShowsItsLevel) {
    const PersistenceAsset& data = PersistenceAsset::instance();
    ASSERT_FALSE(data.listMagicCard.empty());
    const MagicCardAsset& card = data.listMagicCard.front();
    StringValueIncrement text = card.valueIncrement;
    // Reduces the text to the bare number, so that the comparison does not depend on the card's
    // wording.
    text.content = "{0}";
    const ValueIncrement& first = card.valueIncrement.listValue.at(0);
    EXPECT_EQ(text.getFormattedContent(2, SignOption::Auto), first.getDisplayedValue(2, SignOption::Auto));
    // Twice the interval gives two full increments whatever the interval is, where a fixed level
    // might fall short of the first one.
    EXPECT_NE(text.getFormattedContent(0, SignOption::Auto), text.getFormattedContent(first.incrementInterval * 2, SignOption::Auto));
}

}  // namespace
