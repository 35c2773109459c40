// Hero, relic, equipment, stage and dungeon progress: formula tables, saved-key goldens, fresh-store
// defaults and the mended faults.
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

#include "src/data/buffs/BuffHolder.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/stages/StageHelper.h"
#include "tests/data/DataFixture.h"

namespace {
using namespace game;
using engine::PlayerPrefs;

class ProgressionTest : public datatest::DataTest {
protected:
    // All modules finish init() before the first lateInit() runs, so a lateInit() may read what
    // another module loaded. Errors reported during start-up are dropped here, so a test that
    // looks at errors sees just what its own calls caused.
    ProgressionTest() {
        for (IHelperInit* module : modules()) module->init();
        for (IHelperInit* module : modules()) module->lateInit();
        errors.clear();
    }
    static std::vector<IHelperInit*> modules() {
        return {&HeroHelper::instance(), &RelicHelper::instance(), &DungeonHelper::instance(), &EquipmentHelper::instance(), &StageHelper::instance()};
    }
    static const HeroAsset& hero(int id) { return *HeroHelper::getHeroAsset(id); }
    static HeroAsset heroOfGrade(Grade grade, int id = 900) {
        HeroAsset h;
        h.id = id;
        h.grade = grade;
        h.profession = Profession::Ronin;
        return h;
    }
};

TEST_F(ProgressionTest, SavedKeyGoldens) {
    // The left side is built by the live code and the right side is fixed text, because a stored
    // value can be found again only under exactly the same key. Combined ids are plain digits:
    // hero 12 with skin 3 becomes 12 * 10 + 3 = 123, and hero 5 with the Def slot becomes 52.
    // Dungeon levels are filed under the enum value plus one, so DarkMaze, value 2, gets #3. Skins
    // use the bare "LevelHelper#" prefix, which is why the other level stores must carry a module
    // name.
    const std::pair<std::string, std::string> table[] = {
        {HeroHelper::heroLevels().keyOf(7), "LevelHelper_HeroHelper#7"},
        {HeroHelper::heroReservedCards().keyOf(7), "ReservedCard_#7"},
        {HeroHelper::heroSkins().keyOf(HeroHelper::buildSkinLevelId(12, 3)), "LevelHelper#123"},
        {HeroHelper::heroFormation().formationKey(), "CurrentPick_HeroHelperFormationHelper"},
        {RelicHelper::relicLevels().keyOf(4), "LevelHelper_RelicHelper#4"},
        {RelicHelper::relicReservedCards().keyOf(4), "ReservedCard_RelicHelper#4"},
        {RelicHelper::relicFormation().formationKey(), "CurrentPick_RelicHelperFormationHelper"},
        {EquipmentHelper::equipmentLevels().keyOf(EquipmentHelper::buildHeroEquipmentLevelId(5, StatType::Def)), "LevelHelper_EquipmentHelper#52"},
        {DungeonHelper::clearedLevels().keyOf(static_cast<int>(DungeonType::DarkMaze) + 1), "LevelHelper_DungeonClearedWave#3"},
        {StageHelper::instance().mCurrentPick().mPrefKey()->toString(), "CurrentPick_StageHelper_"},
        {SaveKeys::heroPickedSkin(3), "HeroHelper_PickedSkin_3"},
        {SaveKeys::heroTalentUnlock(10), "HeroHelper_TalentUnlock_10"},
        {SaveKeys::heroUnusedCard(3), "HeroHelper_UnusedCard_3"},
        {SaveKeys::equipmentEnhancementStone("Ronin"), "EquipmentHelper_EnhancementStone_Ronin"},
        {SaveKeys::stageChestClaimed(4, 10), "StageHelper_ChestClaimed_4_10"},
        {SaveKeys::dungeonHeroicExplorers("BossHunt", 2), "DungeonHelper_HeroicExplorer_BossHunt_2"},
    };
    for (const auto& [key, golden] : table) EXPECT_EQ(key, golden);
}

TEST_F(ProgressionTest, AFreshStoreOwnsTheTwentyDefaultHeroesAndNoRelic) {
    const auto owned = HeroHelper::getListHeroAssetOwned();
    ASSERT_EQ(owned.size(), 20u);
    // The owned list comes sorted by rising grade. Equal grades may follow each other, hence LE
    // and not LT.
    for (std::size_t i = 1; i < owned.size(); ++i) EXPECT_LE(owned[i - 1]->grade, owned[i]->grade);
    for (const HeroAsset* h : owned) EXPECT_EQ(HeroHelper::getHeroLevel(*h), 1);
    // Hero 23 is outside the default set; other tests rely on it as their hero that is not owned.
    EXPECT_FALSE(HeroHelper::heroLevels().isOwned(23));
    // Every formation holds the first six default heroes, never all twenty.
    const auto& slots = HeroHelper::heroFormation().listCurrentAsset();
    ASSERT_EQ(slots.size(), 6u);
    // Slots count from 0 and hero ids from 1, so slot 0 holds hero 1 and slot 5 holds hero 6.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slots[static_cast<std::size_t>(i)]->id, i + 1);
    // With no relic owned the holder has no keys at all, not keys with neutral values.
    EXPECT_TRUE(RelicHelper::buildOutterBuff().empty());
    EXPECT_TRUE(RelicHelper::relicFormation().listCurrentAsset().empty());
}

TEST_F(ProgressionTest, HeroCardAndGoldPrices) {
    // A hero not owned costs one card. An owned hero costs four cards per level, so level 24 below
    // asks for 24 * 4 = 96.
    EXPECT_EQ(HeroHelper::getUpgradeCardCost(23), 1);
    HeroHelper::heroLevels().setLevel(1, 24);
    EXPECT_EQ(HeroHelper::getUpgradeCardCost(1), 96);
    struct Case {
        Grade grade;
        int level;
        int price;
    };
    // The price starts at a base for the grade and doubles with each level until it is capped at
    // 1000 times that base. Common starts at 500: level 10 costs 500 * 2^9 = 256000, while level
    // 11 would reach 512000 and is held at 500000. Level 0 and Grade::None have no price and give
    // 0.
    const Case cases[] = {{Grade::Common, 1, 500},       {Grade::Common, 10, 500 * 512},   {Grade::Common, 11, 500000},
                          {Grade::Common, 25, 500000},   {Grade::Legendary, 1, 2000},     {Grade::Legendary, 24, 2000000},
                          {Grade::Epic, 0, 0},           {Grade::None, 5, 0},             {Grade::Rare, 40, 1000000}};
    for (const Case& c : cases) EXPECT_EQ(HeroHelper::levelUpgradeGoldPrice(c.grade, c.level), c.price) << enumName(c.grade) << " " << c.level;
    // A grade without a price of its own, be it None or a number outside the enum, falls back to
    // 500, which is dearer than any real grade.
    const std::pair<Grade, int> diamonds[] = {{Grade::None, 500}, {Grade::Common, 10}, {Grade::Rare, 20}, {Grade::Epic, 40}, {Grade::Legendary, 80}, {static_cast<Grade>(9), 500}};
    for (auto [grade, price] : diamonds) EXPECT_EQ(HeroHelper::getPriceDiamond(grade), price);
    // From level 1 on, the listed costs are a rate times (level + 1), and the rate rises in bands:
    // 1000 at levels 1 and 2, 1500 at 3 and 5, 3000 at 6 and 8, 5000 at 9. Level 8 thus costs 3000
    // * 9 = 27000. Level 0 does not follow this pattern and costs 15000.
    const std::pair<int, int> byLevel[] = {{0, 15000}, {1, 2000}, {2, 3000}, {3, 6000}, {5, 9000}, {6, 21000}, {8, 27000}, {9, 50000}};
    for (auto [level, cost] : byLevel) EXPECT_EQ(HeroHelper::getUpgradeGoldCostByLevel(level), cost) << level;
    // The grade shifts the cost of a level: level 2 is 3000 in the table above, but 4500 for an
    // Epic hero and 1500 for a Common one.
    EXPECT_EQ(HeroHelper::getUpgradeGoldCost(Grade::Epic, 2), 4500);
    EXPECT_EQ(HeroHelper::getUpgradeGoldCost(Grade::Common, 2), 1500);
    // Talent slots open every five levels, counted from slot 0: slot 2 needs (2 + 1) * 5 = 15. A
    // negative slot is treated like the first one.
    EXPECT_EQ(HeroHelper::getUnlockLevelForTalent(0), 5);
    EXPECT_EQ(HeroHelper::getUnlockLevelForTalent(-3), 5);
    EXPECT_EQ(HeroHelper::getUnlockLevelForTalent(2), 15);
    // Four per level, as with the card cost above, except that level 0 gives 1 and not 0.
    EXPECT_EQ(HeroHelper::getLevelForLevelUpgrade(0), 1);
    EXPECT_EQ(HeroHelper::getLevelForLevelUpgrade(3), 12);
}

TEST_F(ProgressionTest, HeroPowerAndLevelBonus) {
    EXPECT_EQ(HeroHelper::getHeroPower(Profession::Vanguard, 100, 50, 1000), 250);
    // The power is cut down to a whole number, not rounded: 10.6 becomes 10.
    EXPECT_EQ(HeroHelper::getHeroPower(Profession::Striker, 10.6f, 0, 0), 10);
    EXPECT_EQ(HeroHelper::getHeroPower(Profession::None, 100, 50, 1000), 0);
    // Level 1 is the unchanged base value; growth starts with level 2.
    EXPECT_EQ(HeroHelper::getAttackPowerByLevel(100, 1), 100);
    EXPECT_EQ(HeroHelper::getAttackPowerByLevel(100, 11), 400);
    HeroHelper::heroLevels().setLevel(2, 5);
    EXPECT_FLOAT_EQ(HeroHelper::getBuffValueByLevel(hero(2)).percent, 0.5f);
}

TEST_F(ProgressionTest, HeroUpgradeSpendsGoldThenCardsThenRaisesTheLevel) {
    const HeroAsset& h = hero(2);
    // Gold and cards are both missing here, so the answer shows that cards are checked before
    // gold.
    EXPECT_EQ(HeroHelper::upgradeLevel(h), HeroUpgradeResult::NotEnoughCards);
    HeroHelper::heroReservedCards().updateReservedCard(h.id, 4);
    EXPECT_EQ(HeroHelper::upgradeLevel(h), HeroUpgradeResult::NotEnoughGold);
    // A refusal for lack of gold must leave the cards alone. Both checks therefore have to pass
    // before anything is spent.
    EXPECT_EQ(HeroHelper::heroReservedCards().getReservedCards(h.id), 4);
    // The price depends on the current level, so it is read before the upgrade raises it. The 7
    // extra gold must be left over, which shows that exactly the price was taken.
    const int price = HeroHelper::getLevelUpgradeGoldPrice(h);
    GoldResource::setValue(price + 7, true);
    EXPECT_EQ(HeroHelper::upgradeLevel(h), HeroUpgradeResult::Upgraded);
    EXPECT_EQ(GoldResource::value(), 7);
    EXPECT_EQ(HeroHelper::heroReservedCards().getReservedCards(h.id), 0);
    EXPECT_EQ(HeroHelper::getHeroLevel(h), 2);
    EXPECT_FLOAT_EQ(AchievementHelper::getCurrentValue(AchievementType::UpgradeHero), 1);
    HeroHelper::heroLevels().setLevel(h.id, 25);
    // Cards and gold are nearly used up at this point, yet the result is AtMaxLevel, so the level
    // is checked before either of them.
    EXPECT_EQ(HeroHelper::upgradeLevel(h), HeroUpgradeResult::AtMaxLevel);
}

TEST_F(ProgressionTest, SkinsPicksTalentMarksAndSorting) {
    // Reverses buildSkinLevelId(): 123 / 10 is hero 12 and the remainder 3 is the skin. One digit
    // is all a skin number can have.
    EXPECT_EQ(HeroHelper::extractSkinInfo(123), std::make_pair(12, 3));
    // A hero for whom nothing was picked wears skin 1.
    EXPECT_EQ(HeroHelper::getPickedUpSkin(5), 1);
    EXPECT_TRUE(HeroHelper::isSkinPickedUp(5, 1));
    EXPECT_FALSE(HeroHelper::isSkinUnlocked(5, 2));
    // This overload takes the combined id, so 52 means hero 5, skin 2.
    HeroHelper::setSkinUnlocked(52);
    EXPECT_TRUE(HeroHelper::isSkinUnlocked(5, 2));
    // Skin 12 of hero 1 would be stored as skin 2 of hero 2.
    HeroHelper::setSkinUnlocked(1, 12);
    EXPECT_FALSE(HeroHelper::isSkinUnlocked(2, 2));
    EXPECT_FALSE(errors.empty());
    HeroHelper::setHeroTalentUnlock(10);
    // Each talent level has its own mark; unlocking 10 does not imply 5.
    EXPECT_TRUE(HeroHelper::isHeroTalentUnlocked(10));
    EXPECT_FALSE(HeroHelper::isHeroTalentUnlocked(5));
    HeroHelper::updateUnusedCard(3, 4);
    // The amount is added to the stored count, so a negative one takes cards away: 4 - 1 = 3.
    HeroHelper::updateUnusedCard(3, -1);
    EXPECT_EQ(HeroHelper::getUnusedCardCount(3), 3);
    // The starting order is read, not assumed. Two switches must come back to it, so there are
    // just two orders to toggle between.
    const HeroSortOrder start = HeroHelper::sorting();
    HeroHelper::switchSorting();
    EXPECT_NE(HeroHelper::sorting(), start);
    HeroHelper::switchSorting();
    EXPECT_EQ(HeroHelper::sorting(), start);
    EXPECT_EQ(HeroHelper::getStringProfession(Profession::None), "");
    EXPECT_EQ(HeroHelper::getStringProfession(Profession::Arcanist), "Arcanist");
}

TEST_F(ProgressionTest, ElementalMatchupsAndSkillValues) {
    EXPECT_FLOAT_EQ(HeroHelper::getElementalBuffValue(Elemental::Fire, Elemental::Earth), 0.25f);
    // A pair that is missing from the matchup table counts as neutral and gives 0.
    EXPECT_FLOAT_EQ(HeroHelper::getElementalBuffValue(Elemental::None, Elemental::Fire), 0.0f);
    // Adds a row with an extreme penalty. The lookup limits it to -0.95, so a matchup can never
    // cancel the whole value or turn it negative.
    PersistenceAsset::instance().elementalBuffAsset.mapElementalBuff[Elemental::None].mapElementalValueBuff[Elemental::Fire] = {-2, 0};
    EXPECT_FLOAT_EQ(HeroHelper::getElementalBuffValue(Elemental::None, Elemental::Fire), -0.95f);
    // The table belongs to a shared instance, so the added row is taken out again once it has been
    // read.
    PersistenceAsset::instance().elementalBuffAsset.mapElementalBuff.erase(Elemental::None);
    const HeroAsset& h = hero(3);
    EXPECT_FLOAT_EQ(HeroHelper::getValueSkill(&h, 0, 1), h.listSkill[0].valueFormation.listValue[1].value);
    // An index past the end of the value list gives 0 and is not clamped to the last entry; a null
    // hero gives 0 as well.
    EXPECT_FLOAT_EQ(HeroHelper::getValueSkill(&h, 0, 99), 0.0f);
    EXPECT_FLOAT_EQ(HeroHelper::getValueSkill(static_cast<const HeroAsset*>(nullptr), 0, 0), 0.0f);
    EXPECT_EQ(HeroHelper::badEffects().size(), 8u);
}

TEST_F(ProgressionTest, RandomPicksStayInTheirGrade) {
    // One draw could hit the right grade by luck, so each picker is tried twenty times.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(HeroHelper::getHeroAsset(HeroHelper::getRandomHeroIdFromGrade(Grade::Epic))->grade, Grade::Epic);
        EXPECT_EQ(RelicHelper::getRelicAsset(RelicHelper::getRandomRelicIdFromGrade(Grade::Rare))->grade, Grade::Rare);
        const Profession p = HeroHelper::getRandomHeroProfession();
        // The random profession must be a real one: both ends of the range can come up, None
        // cannot.
        EXPECT_TRUE(p >= Profession::Vanguard && p <= Profession::Striker);
    }
    // No hero has Grade::None, and the picker then returns id 0. Callers have to test for it
    // before they look up an asset.
    EXPECT_EQ(HeroHelper::getRandomHeroIdFromGrade(Grade::None), 0);
}

TEST_F(ProgressionTest, RelicPricesAndGrowth) {
    RelicAsset relic;
    relic.id = 900;
    relic.grade = Grade::Epic;
    // The card price is 4 * level - 3 with no lower bound. Without a stored level the relic counts
    // as level 0, which gives -3.
    EXPECT_EQ(RelicHelper::getUpgradeCardCost(relic), -3);
    // Level, cards, gold. Cards follow the same formula: level 11 asks for 4 * 11 - 3 = 41. Gold
    // doubles from 1500 for an Epic relic up to a cap: level 11 would cost 1500 * 1024 = 1536000
    // and is held at 1500000.
    const std::tuple<int, int, int> table[] = {{1, 1, 1500}, {2, 5, 3000}, {11, 41, 1500000}, {20, 77, 1500000}};
    for (auto [level, cards, gold] : table) {
        // Both prices look the level up by the relic's id, so it has to be stored before they are
        // asked.
        RelicHelper::relicLevels().setLevel(relic.id, level);
        EXPECT_EQ(RelicHelper::getUpgradeCardCost(relic), cards) << level;
        EXPECT_EQ(RelicHelper::getLevelUpgradeGoldPrice(relic), gold) << level;
    }
    // Starts at 2 and grows by 1 for every 3 full levels after level 1. Level 3 still gives 2,
    // level 4 is the first with 3, and level 7 the first with 4.
    const ValueIncrement v(2, false, 1, 3);
    const std::pair<int, float> growth[] = {{1, 2}, {3, 2}, {4, 3}, {6, 3}, {7, 4}};
    for (auto [level, value] : growth) EXPECT_FLOAT_EQ(RelicHelper::getValueIncrement(v, level, 1), value) << level;
    // The last argument multiplies the grown value: level 4 gives 3, times 2 is 6.
    EXPECT_FLOAT_EQ(RelicHelper::getValueIncrement(v, 4, 2), 6);
}

TEST_F(ProgressionTest, RelicUpgradeNeedsOwnershipCardsAndGold) {
    const RelicAsset& relic = *RelicHelper::getRelicAsset(5);
    GoldResource::setValue(100000, true);
    // Gold is already in place, so this refusal comes from the relic, which is neither owned nor
    // backed by cards.
    EXPECT_FALSE(RelicHelper::upgradeLevel(relic));
    RelicHelper::relicReservedCards().updateReservedCard(relic.id, 2);  // the first card unlocks it
    EXPECT_EQ(RelicHelper::relicLevels().getLevel(relic.id, 0), 1);
    EXPECT_TRUE(RelicHelper::upgradeLevel(relic));
    EXPECT_EQ(RelicHelper::relicLevels().getLevel(relic.id, 0), 2);
    // Of the two cards one was used up by the unlock and the other by the step from level 1, which
    // costs 4 * 1 - 3 = 1.
    EXPECT_EQ(RelicHelper::relicReservedCards().getReservedCards(relic.id), 0);
    EXPECT_EQ(GoldResource::value(), 100000 - 500);
    RelicHelper::relicLevels().setLevel(relic.id, 20);
    RelicHelper::relicReservedCards().setReservedCards(relic.id, 500);
    EXPECT_FALSE(RelicHelper::upgradeLevel(relic));
}

TEST_F(ProgressionTest, OuterBuffSumsOwnedRelicsAtTheirLevels) {
    // Relics 3 (Fire attack +3 % growing 1 % every 2 levels) and 9 (attack +5 flat growing 2, enemy damage taken).
    RelicHelper::relicLevels().setLevel(3, 3);
    RelicHelper::relicLevels().setLevel(9, 1);
    RelicHelper::relicLevels().setLevel(4, 1);
    const BuffHolder buff = RelicHelper::buildOutterBuff();
    // Relic 3 at level 3 has passed one growth step of two levels: 3 % + 1 % = 4 %.
    EXPECT_FLOAT_EQ(buff.getBuffValue(EntityType::Hero, StatType::Atk).percent, 0.04f);
    // Relic 9 writes to the same key as relic 3, but flat values and percentages are summed
    // separately, so the 5 and the 0.04 do not mix.
    EXPECT_FLOAT_EQ(buff.getBuffValue(EntityType::Hero, StatType::Atk).value, 5);
    EXPECT_FLOAT_EQ(buff.getBuffValue(EntityType::Enemy, StatType::DmgTaken).percent, 0.02f);
    // A conditioned effect is filed under its condition's type too.
    EXPECT_TRUE(buff.contains("HeroRecoveryTileEmpty"));
    // A stat that none of the owned relics touches gets no key.
    EXPECT_FALSE(buff.contains("HeroDef"));
}

TEST_F(ProgressionTest, EquipmentStepsAndCeilings) {
    const HeroAsset& h = hero(7);  // owned at level 1
    EXPECT_EQ(EquipmentHelper::getLevel(h.id, StatType::Atk), 1);
    // The equipment ceiling is five levels for each hero level: 1 gives 5, and 4 gives 20.
    EXPECT_EQ(EquipmentHelper::getMaxLevelCanUpgrade(h.id), 5);
    HeroHelper::heroLevels().setLevel(h.id, 4);
    EXPECT_EQ(EquipmentHelper::getMaxLevelCanUpgrade(h.id), 20);
    // Back to level 1, because the Def checks further down count on a ceiling of 5.
    HeroHelper::heroLevels().setLevel(h.id, 1);
    // Enhancement stones cost 4 * level + 1, so level 4 asks for 17.
    const std::pair<int, int> enhancement[] = {{1, 5}, {4, 17}, {6, 25}};
    for (auto [level, price] : enhancement) EXPECT_EQ(EquipmentHelper::getPriceEnhancementStoneUpgrade(level), price);
    // Advancement is priced at multiples of five, with two more stones each time: 5 costs 3, 10
    // costs 5, 15 costs 7.
    const std::pair<int, int> advancement[] = {{5, 3}, {10, 5}, {15, 7}};
    for (auto [level, price] : advancement) EXPECT_EQ(EquipmentHelper::getPriceAdvancementStoneUpgrade(level), price);
    EXPECT_FALSE(EquipmentHelper::canUpgradeEquipment(h));
    // Exactly the price of a step from level 1, so the upgrade below empties the stock.
    EquipmentHelper::setReserveStone(h.profession, 5);
    EXPECT_TRUE(EquipmentHelper::canUpgradeEquipment(h));
    EXPECT_TRUE(EquipmentHelper::upgrade(h, StatType::Hp));
    EXPECT_EQ(EquipmentHelper::getReserveStone(h.profession), 0);
    EXPECT_EQ(EquipmentHelper::getLevel(h.id, StatType::Hp), 2);
    // Level 1 gives no bonus and each later level adds one increment. Hp at level 2 therefore
    // gives 30, while Atk, still at level 1, gives 0.
    EXPECT_FLOAT_EQ(EquipmentHelper::getStatBuffValueByLevel(h, StatType::Hp).value, 30);
    EXPECT_FLOAT_EQ(EquipmentHelper::getStatBuffValueByLevel(h, StatType::Atk).value, 0);
    EquipmentHelper::setLevel(h.id, StatType::Def, 5);
    EXPECT_TRUE(EquipmentHelper::isReachedLevelToUnlock(h.id, StatType::Def));
    // Def is at 5, which is the ceiling for hero level 1, so it cannot rise until the hero does.
    EXPECT_TRUE(EquipmentHelper::isReachedMaxLevelCanUpGrade(h.id, StatType::Def));
    // Without a profession the call fills a stock of its own. Even 100 stones there do not lift
    // the ceiling.
    EquipmentHelper::setReserveStone(100);
    EXPECT_FALSE(EquipmentHelper::upgrade(h, StatType::Def));
    // A stat that equipment does not raise has an increment of 0.
    EXPECT_FLOAT_EQ(EquipmentHelper::getValueBuffIncrement(Profession::Vanguard, StatType::CritRate), 0);
    EXPECT_FLOAT_EQ(EquipmentHelper::getValueBuffIncrement(Profession::Luminar, StatType::Def), 5);
}

TEST_F(ProgressionTest, EquipmentOfAHeroNotOwnedIsAtItsCeiling) {
    // Level 0 gives a ceiling of 0, so the check below already counts as reached and no equipment
    // can be raised for a hero who is not owned.
    EXPECT_EQ(EquipmentHelper::getMaxLevelCanUpgrade(23), 0);
    EXPECT_TRUE(EquipmentHelper::isReachedMaxLevelCanUpGrade(23, StatType::Atk));
}

TEST_F(ProgressionTest, StoneStocksAreSeparateByProfession) {
    EquipmentHelper::updateReserveStone(Profession::Ronin, 8);
    EquipmentHelper::updateReserveStone(Profession::Luminar, 3);
    // Without a profession this is a third, separate stock. The three amounts differ, so a mix-up
    // between stocks would show.
    EquipmentHelper::updateReserveStone(2);
    EXPECT_EQ(EquipmentHelper::getReserveStone(Profession::Ronin), 8);
    EXPECT_EQ(EquipmentHelper::getReserveStone(Profession::Luminar), 3);
    EXPECT_EQ(EquipmentHelper::getReserveStone(), 2);
}

TEST_F(ProgressionTest, StageMapTable) {
    // The second number is the index counted from 1. The third and fourth give the map group and
    // the place in it, both from 0, and the fifth is the group counted from 1. Stage 15 opens
    // group 1, so group 0 holds fifteen stages.
    EXPECT_EQ(StageHelper::getStageInfo(15), (StageInfo{15, 16, 1, 0, 2}));
    EXPECT_EQ(StageHelper::getStageInfo(0), (StageInfo{0, 1, 0, 0, 1}));
    EXPECT_EQ(StageHelper::getStageInfo(99), (StageInfo{99, 100, 7, 12, 8}));
    // Past the end of the map the index and number go on, but the group and place stay at those of
    // stage 99.
    EXPECT_EQ(StageHelper::getStageInfo(150), (StageInfo{150, 151, 7, 12, 8}));
    // The way back needs just the group and the place. Group 2, place 3 is stage 31; a place or
    // group the map does not have gives 100.
    EXPECT_EQ(StageHelper::getStageIndexFromStageInfo({0, 0, 2, 3, 0}), 31);
    EXPECT_EQ(StageHelper::getStageIndexFromStageInfo({0, 0, 2, 8, 0}), 100);
    EXPECT_EQ(StageHelper::getStageIndexFromStageInfo({0, 0, 9, 0, 0}), 100);
    // The last milestone is the wave count itself. The first two keep no fixed ratio: 20 waves
    // give 5 and 10, but 30 give 10 and 20.
    const std::pair<int, std::array<int, 3>> milestones[] = {{20, {5, 10, 20}}, {15, {5, 10, 15}}, {30, {10, 20, 30}}, {10, {4, 7, 10}}};
    for (const auto& [waves, expected] : milestones) EXPECT_EQ(StageHelper::getListChestMilestone(waves), expected) << waves;
    EXPECT_EQ(StageHelper::getRewardAmount(StageHelper::getStageInfo(17)), 300);
}

TEST_F(ProgressionTest, StageProgressOnAFreshStoreAndAfterWins) {
    EXPECT_EQ(StageHelper::totalStageCount(), 20);
    // State2 marks the stage to play now, State1 one not reached yet, and State3, further down,
    // one already passed.
    EXPECT_EQ(StageHelper::getReachingState(0), TriState::State2);
    EXPECT_EQ(StageHelper::getReachingState(1), TriState::State1);
    EXPECT_EQ(StageHelper::getRewardChestState(0, 0), TriState::State1);
    StageHelper::setReached(3);
    EXPECT_EQ(StageHelper::currentStageIndex(), 3);
    // The default of -1 cannot be mistaken for a stored index, so this proves that the key was
    // written.
    EXPECT_EQ(PlayerPrefs::getInt("StageHelper_ReachedIndex", -1), 3);
    // For chests State1 is locked, State2 ready to claim and State3 claimed. Reaching stage 3
    // makes the chest of stage 2 ready.
    EXPECT_EQ(StageHelper::getRewardChestState(2, 0), TriState::State2);
    StageHelper::setIsStageProgressionChestClaimed(2, 0);
    EXPECT_EQ(StageHelper::getRewardChestState(2, 0), TriState::State3);
    EXPECT_EQ(StageHelper::getReachingState(2), TriState::State3);
    // Winning the last playable stage leaves it the stage to play.
    StageHelper::setReached(20);
    // There are 20 stages, indexed from 0, so 19 is the highest index that can be kept.
    EXPECT_EQ(StageHelper::reachedIndex(), 19);
    StageHelper::setStageMaxPassedWave(4, 12);
    // Only a better run replaces the stored wave; 9 after 12 changes nothing.
    StageHelper::setStageMaxPassedWave(4, 9);
    EXPECT_EQ(StageHelper::getStageMaxPassedWaveNumber(4), 12);
    StageHelper::increaseCompleteGameCount();
    EXPECT_EQ(StageHelper::getCompleteGameCount(), 1);
    // Running init() again reads the progress back from the store.
    StageHelper::instance().init();
    EXPECT_EQ(StageHelper::reachedIndex(), 19);
}

TEST_F(ProgressionTest, DungeonNumberingAndRewards) {
    // The thousands digit names the dungeon, one above its enum value: 3007 is DarkMaze. 999 has
    // no thousands and 9001 names no dungeon, so both give None.
    EXPECT_EQ(DungeonHelper::getDungeonType(3007), DungeonType::DarkMaze);
    EXPECT_EQ(DungeonHelper::getDungeonType(999), DungeonType::None);
    EXPECT_EQ(DungeonHelper::getDungeonType(9001), DungeonType::None);
    // The stage number is the dungeon's thousands plus the index plus one: 4000 + 5 + 1 = 4006.
    // The last field is the dungeon's first stage, 4001.
    EXPECT_EQ(DungeonHelper::getStageInfo(DungeonType::BossHunt, 5), (StageInfo{5, 4006, 0, 0, 4001}));
    EXPECT_EQ(DungeonHelper::getStageInfo(DungeonType::ChallengeGorge, 3), (StageInfo{3, 2004, 0, 3, 2001}));
    EXPECT_EQ(DungeonHelper::getStageInfo(DungeonType::DarkMaze, 1, 0), StageInfo{});
    EXPECT_EQ(DungeonHelper::getStageInfo(DungeonType::DarkMaze, 0, 9), (StageInfo{9, 3010, 0, 9, 3001}));
    const auto hunt = DungeonHelper::buildListPackageRewardDungeon(DungeonType::BossHunt, 4);
    // Gold grows by 100 per level on top of the base: 3000 + 4 * 100 = 3400.
    EXPECT_EQ(hunt[0], PackageItem(RewardType::Gold, 3400, 0));
    EXPECT_EQ(hunt[1], PackageItem(RewardType::SummonTicket, 4, 0));
    // Building a scaled list must leave the shared base list unchanged.
    EXPECT_EQ(DungeonHelper::baseRewards(DungeonType::BossHunt)[0].amount, 3000);
    EXPECT_EQ(DungeonHelper::buildListPackageRewardDungeon(DungeonType::DarkMaze, 2)[0].amount, 2200);
    EXPECT_EQ(DungeonHelper::buildListPackageRewardDungeon(DungeonType::ChallengeGorge, 9)[1], PackageItem(RewardType::TalentEnhancementStone, 20, 0));
    EXPECT_EQ(DungeonHelper::getFirstRewardDarkMazeDungeon(10), PackageItem(RewardType::SpecialRelicChestKey, 1, 0));
    EXPECT_EQ(DungeonHelper::getFirstRewardDarkMazeDungeon(11), PackageItem(RewardType::NormalRelicChestKey, 3, 0));
    EXPECT_EQ(DungeonHelper::dungeonTypeToCurrency(DungeonType::BossHunt), CurrencyType::BossHuntDungeonTicket);
    EXPECT_EQ(DungeonHelper::dungeonTypeToRewardType(DungeonType::DarkMaze), RewardType::MagicRune);
    EXPECT_EQ(DungeonHelper::getStringPopupIdDungeon(DungeonType::None), "");
}

TEST_F(ProgressionTest, DungeonBestLevelsAndExplorers) {
    DungeonHelper::setClearedStageValidated(DungeonType::ChallengeGorge, 5);
    // The best cleared stage never goes down, so clearing 3 after 5 keeps 5.
    DungeonHelper::setClearedStageValidated(DungeonType::ChallengeGorge, 3);
    EXPECT_EQ(DungeonHelper::getMaxClearedStage(DungeonType::ChallengeGorge), 5);
    EXPECT_EQ(DungeonHelper::getClearedState(DungeonType::ChallengeGorge, 5), TriState::State2);
    EXPECT_EQ(DungeonHelper::getClearedState(DungeonType::ChallengeGorge, 6), TriState::State1);
    EXPECT_TRUE(DungeonHelper::isReachedToStage(DungeonType::ChallengeGorge, 4));
    EXPECT_TRUE(DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 1).empty());
    DungeonHelper::setListHeroicExplorerId(DungeonType::DarkMaze, 1, {4, 8, 15});
    // Pins the exact stored text, since saved line-ups are read back from this form.
    EXPECT_EQ(PlayerPrefs::getString("DungeonHelper_HeroicExplorer_DarkMaze_1"), R"({"listHeroicExplorerId":[4,8,15]})");
    EXPECT_EQ(DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 1), (std::vector<int>{4, 8, 15}));
    // Text that is no JSON, and ids beyond an int (whose cast would be undefined), read as an empty line-up.
    for (const char* bad : {"{not json", R"({"listHeroicExplorerId":[5,7,777777777777777777777777777713]})",
                            R"({"listHeroicExplorerId":[5,4294967297]})", R"({"listHeroicExplorerId":[[1]]})"}) {
        // Cleared for each text, so that every bad one is shown to report exactly one error. One
        // bad id discards the whole list, including the valid 5 before it; 4294967297 is 2^32 + 1
        // and would turn into 1 if cut to 32 bits.
        errors.clear();
        PlayerPrefs::setString("DungeonHelper_HeroicExplorer_DarkMaze_2", bad);
        EXPECT_TRUE(DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 2).empty()) << bad;
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
    DungeonHelper::setClaimedFirstRewardDarMazeDungeon(3);
    EXPECT_TRUE(DungeonHelper::isClaimedFirstRewardDarkMazeDungeon(3));
    // First rewards are marked one by one; claiming 3 leaves 4 open.
    EXPECT_FALSE(DungeonHelper::isClaimedFirstRewardDarkMazeDungeon(4));
}

TEST(BuffHolderTest, KeysUpdatesAndStacks) {
    BuffHolder holder;
    // Reading a missing key gives a neutral value and must not create the key, as the next check
    // shows.
    EXPECT_EQ(holder.getBuffValue("HeroAtk"), BuffValue());
    EXPECT_TRUE(holder.empty());
    // An update by 0 adds no key, whereas stacking a neutral value below does.
    holder.update("HeroAtk", 0, true);
    EXPECT_TRUE(holder.empty());
    holder.stack("HeroDef", BuffValue());
    EXPECT_TRUE(holder.contains("HeroDef"));
    // The grade is not part of the key, so the Epic and the Common update both land on
    // HeroCritRate: 0.1 + 0.2 = 0.3.
    holder.update(BuffTarget{EntityType::Hero, StatType::CritRate, Grade::Epic}, 0.1f, true);
    holder.update(BuffTarget{EntityType::Hero, StatType::CritRate, Grade::Common}, 0.2f, true);
    EXPECT_FLOAT_EQ(holder.getBuffValue("HeroCritRate").percent, 0.3f);
    EXPECT_EQ(buffKey(EntityType::Enemy, StatType::DmgTaken), "EnemyDmgTaken");
    // Keys are the enum names joined together. Once card and element are given, even None is
    // spelled out.
    EXPECT_EQ(buffKey(EntityType::Hero, StatType::Atk, MagicCardId::None, Elemental::Fire), "HeroAtkNoneFire");
    // Flat value times (1 + percent): 10 * 1.5 = 15. A percentage without a flat value has nothing
    // to work on and gives 0.
    EXPECT_FLOAT_EQ(BuffValue(10, 0.5f).finalValue(), 15);
    EXPECT_FLOAT_EQ(BuffValue(0, 0.5f).finalValue(), 0);
    BuffHolder other;
    other.update("HeroCritRate", 1, false);
    other.update("EnemyHp", -0.5f, true);
    holder.stack(other);
    // A null holder is ignored.
    holder.stack(nullptr);
    EXPECT_EQ(holder.getBuffValue("HeroCritRate"), BuffValue(1, 0.3f));
    // Entries keep the order in which their keys were first added, so the new key from the other
    // holder comes last.
    EXPECT_EQ(holder.entries().back().first, "EnemyHp");
}

TEST(BuffHolderTest, SelfStackIsRefusedAndResetKeepsNeutralKeys) {
    // Logging is switched off for the refused call below. The switch is global, so it has to be
    // turned on again before the test ends.
    engine::Debug::setEnabled(false);
    BuffHolder holder;
    holder.update("HeroAtk", 2, false);
    holder.stack(holder);
    // The value stays 2; a holder added to itself would have doubled it to 4.
    EXPECT_EQ(holder.getBuffValue("HeroAtk"), BuffValue(2, 0));
    holder.reset();
    // reset() neutralises the values but keeps the keys, so contains() does not mean that a buff
    // has any effect.
    EXPECT_TRUE(holder.contains("HeroAtk"));
    EXPECT_EQ(holder.getBuffValue("HeroAtk"), BuffValue());
    engine::Debug::setEnabled(true);
}

}  // namespace

// A world whose modules have not started.
class LevelKeysBeforeInit : public engine::testing::EngineFixture {};

namespace {
// Levels written before a module's start-up step still land under the module's own keys, never on the
// skins' bare "LevelHelper#" keys.
TEST_F(LevelKeysBeforeInit, AreTheModulesOwn) {
    // Neither init() nor lateInit() has run, so each prefix must already be in place at first
    // access. Under the bare prefix, equipment id 31 would share its key with skin 1 of hero 3.
    EXPECT_EQ(game::HeroHelper::heroLevels().keyOf(3), "LevelHelper_HeroHelper#3");
    EXPECT_EQ(game::RelicHelper::relicLevels().keyOf(3), "LevelHelper_RelicHelper#3");
    EXPECT_EQ(game::EquipmentHelper::equipmentLevels().keyOf(31), "LevelHelper_EquipmentHelper#31");
    EXPECT_EQ(game::DungeonHelper::clearedLevels().keyOf(2), "LevelHelper_DungeonClearedWave#2");
}
}  // namespace
