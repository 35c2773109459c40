// Effect texts of relics and equipment, filled from the records and the English text table, and the outer
// buff a battle takes from the lobby.
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "src/data/buffs/OuterBuff.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/format/ValueDisplay.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/tables/SmallTables.h"
#include "tests/data/DataFixture.h"

namespace {
using namespace game;

// Read and parsed once, at the first call, from the assets root in force at that moment. A later
// change of the root has no effect on the table.
const nlohmann::json& englishTexts() {
    static const nlohmann::json texts = [] {
        std::ifstream file(engine::Resources::assetsRoot() / "text" / "en.json");
        return nlohmann::json::parse(file);
    }();
    return texts;
}

// An absent key gives a marker holding its name instead of an exception, so a failed comparison
// shows which text is lacking. The helpers below take this function as their text lookup.
std::string english(std::string_view key) { return englishTexts().value(std::string(key), "<missing " + std::string(key) + ">"); }

// Brings up the helpers the effect texts depend on. They are shared instances, so the calls are
// repeated for every test, after the base fixture has been constructed.
class EffectTextTest : public datatest::DataTest {
protected:
    EffectTextTest() {
        // Each helper gets init and lateInit before the next one starts, in the order hero, relic,
        // equipment. The list type is spelled out because the three pointers have different types
        // and no common one would be deduced.
        for (IHelperInit* module : std::initializer_list<IHelperInit*>{&HeroHelper::instance(), &RelicHelper::instance(), &EquipmentHelper::instance()}) {
            module->init();
            module->lateInit();
        }
    }
};

// The design data are held by a world.
class TextKeys : public engine::testing::EngineFixture {};

TEST_F(TextKeys, EveryKeyTheRecordsNameHasAnEnglishText) {
    const PersistenceAsset& data = PersistenceAsset::instance();
    // Names, titles and contents in the records are keys into the text table. They are gathered
    // first and checked together, so one run lists every missing key.
    std::vector<std::string> keys;
    for (const HeroAsset& h : data.listHero) {
        keys.push_back(h.displayName);
        for (const HeroSkillAsset& s : h.listSkill) keys.insert(keys.end(), {s.skillNameDisplay, s.valueFormation.content});
    }
    for (const EnemyAsset& e : data.listEnemy) keys.push_back(e.displayName);
    for (const StageEntry& s : data.listStage) keys.push_back(s.asset.displayName);
    for (const RelicAsset& r : data.listRelic) {
        keys.push_back(r.displayName);
        for (const StringBuffIncrement& b : r.listBuffFormation) keys.push_back(b.content);
    }
    for (const MagicCardAsset& c : data.listMagicCard) keys.insert(keys.end(), {c.cardName, c.valueIncrement.content});
    for (const QuestAsset& q : data.listQuest) keys.push_back(q.title);
    for (const AchievementAsset& a : data.listAchievement) keys.push_back(a.title);
    for (const EquipmentAsset& e : data.listEquipment) keys.insert(keys.end(), {e.displayName, e.description});
    // The keys from here on come from code rather than from a record, so each needs its own line.
    // A ninth map text would have to be counted in here.
    for (int i = 1; i <= 8; ++i) keys.push_back("stage.map." + std::to_string(i));
    for (TalentBuffType t : enumValues<TalentBuffType>())
        if (t != TalentBuffType::None) keys.push_back(TalentHelper::getTalentString(t));
    keys.push_back(std::string(RelicHelper::kExclusivePatternKey));
    for (const std::string& key : keys) EXPECT_TRUE(englishTexts().contains(key)) << key;
}

TEST(ValueDisplayTest, PercentagesSignsAndContents) {
    // The flag marks a fraction to be shown as a percentage: 0.25 reads as 25% with it and as 0.25
    // without.
    EXPECT_EQ(display::getDisplayedValue(ValueFormation(0.25f, true)), "25%");
    EXPECT_EQ(display::getDisplayedValue(ValueFormation(0.25f, false)), "0.25");
    // A negative number tells the options apart: Auto and Always keep the minus, Never drops it,
    // and AlwaysPositive replaces it with a plus.
    const std::pair<SignOption, const char*> signs[] = {
        {SignOption::Auto, "-10"}, {SignOption::Never, "10"}, {SignOption::Always, "-10"}, {SignOption::AlwaysPositive, "+10"}};
    for (auto [option, text] : signs) EXPECT_EQ(display::getDisplayedValue(ValueFormation(-10, false), option), text);
    // One value for two placeholders leaves the whole pattern unfilled; it does not become a
    // half-filled "1 and {1}".
    StringFormation formation{"{0} and {1}", {ValueFormation(1, false)}};
    EXPECT_EQ(display::getFormattedContent(formation), "{0} and {1}");
    StringValueIncrement growing{"Attack +{0}", {ValueIncrement(0.1f, true, 0.05f, 1)}};
    // At level 2 with an interval of 1 the value is 0.1 + 2 * 0.05 = 0.2, shown as 20%.
    EXPECT_EQ(display::getFormattedContent(growing, 2, SignOption::Auto), "Attack +20%");
}

TEST_F(EffectTextTest, RelicEffectLinesAndExclusiveElement) {
    // The expected text carries the numbers of relic 4 at level 0, so rebalancing that relic means
    // updating this test. Every effect line ends with a line break, the last one too.
    const RelicAsset& tideShell = *RelicHelper::getRelicAsset(4);
    const std::string text = RelicHelper::getStringRelicEffect(tideShell, 0, english);
    EXPECT_EQ(text,
              "Hero hp <color=#FFD24A><size=100%>3%</size></color>\n"
              "On empty tiles with chance <color=#FFD24A><size=100%>30%</size></color>: heal <color=#FFD24A><size=100%>2%</size></color>\n");
    EXPECT_EQ(RelicHelper::getStringRelicExclusive(tideShell, english), "<color=#3DA5FF><size=100%>Water heroes only</size></color>");
    // Relic 1 is open to all elements and yields no text at all, not even empty markup.
    EXPECT_EQ(RelicHelper::getStringRelicExclusive(*RelicHelper::getRelicAsset(1), english), "");
}

TEST_F(EffectTextTest, EquipmentEffectFillsItsPattern) {
    // Taken by value, so clearing its list below leaves the shared content untouched.
    EquipmentAsset asset = PersistenceAsset::instance().listEquipment.at(1);
    // The placeholders are numbered by value, not by place in the sentence: the first value, 10%,
    // fills {0} at the end, and the second, 2, fills {1} at the start. Without values the pattern
    // comes back as it is.
    EXPECT_EQ(EquipmentHelper::getEquipmentEffect(asset, english), "2 spells: damage +10%");
    asset.listValue.clear();
    EXPECT_EQ(EquipmentHelper::getEquipmentEffect(asset, english), "{1} spells: damage +{0}");
}

TEST_F(EffectTextTest, OuterBuffStacksRelicsThenTalents) {
    RelicHelper::relicLevels().setLevel(2, 1);  // Iron Charm: hero defence +2
    const TalentAsset& row = PersistenceAsset::instance().listTalent.at(0);
    TalentHelper::setTalentUnlocked(row.listTalentSingle.at(1).id);  // defence +2 %
    // Built from the levels and unlocks of the moment, so both must be set beforehand. The relic
    // gives the flat part 2 and the talent the 2% part 0.02; as they concern the same hero stat,
    // they end up in one entry.
    const BuffHolder outer = OuterBuff::build();
    EXPECT_EQ(outer.getBuffValue(EntityType::Hero, StatType::Def), BuffValue(2, 0.02f));
    EXPECT_EQ(outer.entries().size(), 1u);
}

}  // namespace
