/*
 * Checks how buffs become lookup keys, display texts and stored totals. Keys are joined from enum
 * names, and the same keys later find the summed values in a holder. The texts are compared with
 * entries of the loaded text table, so wording can change there without breaking the tests.
 * Stacking of plain stat bonuses is tested apart, without the engine.
 */
#include <gtest/gtest.h>

#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/player/BuffHelper.h"
#include "src/board/player/StatBonus.h"
#include "src/data/design/CardEnums.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

class BuffHelperTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override { engine::Texts::load(engine::Texts::defaultFile()); }
};

// Parts are joined with no separator, and a None part is not dropped: it adds the word None, so
// the two overloads give different keys for the same buff.
TEST_F(BuffHelperTest, KeysJoinTheNamesOfTheirParts) {
    EXPECT_EQ(BuffHelper::buildTargetKey(EntityType::Hero, StatType::Atk, Elemental::Fire), "HeroAtkFire");
    EXPECT_EQ(BuffHelper::buildTargetKey(EntityType::Hero, StatType::Atk, MagicCardId::None, Elemental::Fire), "HeroAtkNoneFire");
    EXPECT_EQ(BuffHelper::getBuffTargetPrimaryKey({EntityType::Coin, StatType::TriggerRate}),
              engine::Texts::get("buff.key.coinTriggerRate"));
    // A search from the end limited to position 0 can match only at the start, so this asks
    // whether the key begins with "coin".
    EXPECT_EQ(BuffHelper::getBuffTargetPrimaryKey({EntityType::Coin, StatType::Atk}).rfind("coin", 0), 0u);
    EXPECT_EQ(BuffHelper::getStatKey(StatType::TrueDmg), "");
    EXPECT_EQ(BuffHelper::getStatKey(StatType::ShopAttempts), "");
    EXPECT_FALSE(BuffHelper::getStatKey(StatType::CooldownSkill).empty());
    EXPECT_FALSE(BuffHelper::getBuffTargetSecondaryKey({EntityType::Hero, StatType::DmgTaken}).empty());
    EXPECT_EQ(BuffHelper::getBuffTargetSecondaryKey({EntityType::Hero, StatType::Atk}), "");
}

TEST_F(BuffHelperTest, ShortTextsShowTheSignAndLongTextsADirectionWord) {
    // A percent buff is stored as a fraction: -0.1 is shown as -10 with a percent sign.
    BuffFormation minus({EntityType::Hero, StatType::Atk}, -0.1f, true);
    minus.isShortDesc = true;
    const std::string shortText = BuffHelper::getStringBuffEffect(minus, "");
    EXPECT_NE(shortText.find("-10"), std::string::npos) << shortText;
    EXPECT_NE(shortText.find('%'), std::string::npos) << shortText;
    // The cast matters because isupper is undefined for negative char values, which text outside
    // ASCII can contain.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(shortText[0]))) << shortText;
    minus.isShortDesc = false;
    const std::string longText = BuffHelper::getStringBuffEffect(minus, "");
    EXPECT_EQ(longText.rfind(engine::Texts::get("buff.word.down"), 0), 0u) << longText;
    EXPECT_NE(longText.find("10"), std::string::npos) << longText;
    // The direction word already says that the value falls, so a minus sign as well would state it
    // twice.
    EXPECT_EQ(longText.find("-10"), std::string::npos) << longText;
}

TEST_F(BuffHelperTest, ListsGiveOneLineEach) {
    EXPECT_EQ(BuffHelper::getStringBuffEffect(std::vector<BuffFormation>{}), "");
    const std::vector<BuffFormation> two{BuffFormation({EntityType::Hero, StatType::Atk}, 5, false),
                                         BuffFormation({EntityType::Hero, StatType::Def}, 0.2f, true)};
    const std::string text = BuffHelper::getStringBuffEffect(two);
    // Every line ends in a newline, the last one too: two buffs give two newlines, and an empty
    // list gives an empty string.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(BuffHelperTest, AddingFormationsSkipsZeroes) {
    BuffHolder holder;
    // A zero buff must leave no entry at all, or the holder would no longer count as empty.
    BuffHelper::addBuffTo(holder, BuffFormation({EntityType::Hero, StatType::Atk}, 0, true));
    EXPECT_TRUE(holder.empty());
    BuffHelper::addBuffTo(holder, std::vector<BuffFormation>{BuffFormation({EntityType::Hero, StatType::Atk}, 0.1f, true),
                                                             BuffFormation({EntityType::Hero, StatType::Atk}, 4, false)});
    BuffHelper::addBuffTo(holder, BuffTarget{EntityType::Enemy, StatType::Hp}, -0.5f, true);
    // Flat and percent amounts for one target share a key but are kept apart: 4 flat and 0.1
    // percent, neither overwriting the other.
    EXPECT_EQ(holder.getBuffValue("HeroAtk"), (BuffValue{4, 0.1f}));
    EXPECT_EQ(holder.getBuffValue("EnemyHp"), (BuffValue{0, -0.5f}));
}

TEST(StatBonusTest, StacksFieldByField) {
    StatBonus a;
    a.updateDamageReduction(0.1f);
    a.updateHpValue(5);
    StatBonus b;
    b.updateSpValue(2);
    // Adds a into b, so b keeps its own 2 in spValue and gains the two fields set on a.
    b.stack(a);
    EXPECT_FLOAT_EQ(b.damageReduction, 0.1f);
    EXPECT_FLOAT_EQ(b.hpValue, 5);
    EXPECT_FLOAT_EQ(b.spValue, 2);
}

}  // namespace
}  // namespace game
