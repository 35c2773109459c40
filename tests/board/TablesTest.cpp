/*
 * Pins the board's rule tables and small helpers to known values: prices, rates, enemy ids, coin
 * rewards, buff keys, play modes and texts. The pure look-ups are called directly, without an
 * engine, and those that draw at random are sampled many times after a fixed seed. The PlayGlobals
 * tests run on the engine fixture because they change state shared through static calls, such as
 * the game speed, stamina, tickets and the stage id. A change to a table in the game has to be
 * matched here.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/map/Tile.h"
#include "src/board/map/TileEventHelper.h"
#include "src/board/player/BuffHelper.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/SpellHelper.h"
#include "src/board/tables/BonusCardHelper.h"
#include "src/board/tables/SpellTrainingHelper.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/board/tables/EnemyHelper.h"
#include "src/board/tables/FateHelper.h"
#include "src/board/tables/GemHelper.h"
#include "src/board/tables/MagicCardHelper.h"
#include "src/core/events/EventManager.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/scenes/Scenes.h"
#include "src/core/events/EventPayloads.h"

namespace game {
namespace {

// One case of the coin formula. The reached round counts from zero, and common and rare are the
// shares added by the two cards, 0.1 being ten percent.
struct CoinRow {
    TileEvent event;
    int reachedRound;
    float common, rare;
    int amount;
};
class CoinReward : public ::testing::TestWithParam<CoinRow> {};

// The base is multiplied by the reached round plus one. The common share is then added, cut to a
// whole number, and the rare share is taken from that raised amount, again cut.
TEST_P(CoinReward, ScalesWithTheRoundThenAddsEachCardsTruncatedShare) {
    const CoinRow r = GetParam();
    EXPECT_EQ(Tile::coinReward(r.event, r.reachedRound, r.common, r.rare), r.amount);
}
// The row with both cards shows the order: 170 + 17 = 187, then 20% of 187 is 37.4, cut to 37,
// which gives 224. Taking both shares from 170 would give 221. For the round, 170 x (2 + 1) = 510.
INSTANTIATE_TEST_SUITE_P(Table, CoinReward,
                         ::testing::Values(CoinRow{TileEvent::Coin, 0, 0, 0, 170}, CoinRow{TileEvent::Coin2, 0, 0, 0, 340},
                                           CoinRow{TileEvent::Coin, 2, 0, 0, 510}, CoinRow{TileEvent::Coin2, 2, 0, 0, 1020},
                                           CoinRow{TileEvent::Coin, 0, 0.1f, 0, 187},
                                           CoinRow{TileEvent::Coin, 0, 0.1f, 0.2f, 224},
                                           CoinRow{TileEvent::Coin, 0, 0, 0.2f, 204}));

struct BonusRow {
    BonusCardId id;
    int price;
};
class BonusCardPrices : public ::testing::TestWithParam<BonusRow> {};
TEST_P(BonusCardPrices, FollowTheTable) { EXPECT_EQ(BonusCardHelper::getPrice(GetParam().id), GetParam().price); }
// The move cards cost 50 for each tile they move. The other prices follow no formula, so each one
// is listed, and None costs nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, BonusCardPrices,
    ::testing::Values(BonusRow{BonusCardId::Move1Tile, 50}, BonusRow{BonusCardId::Move2Tile, 100},
                      BonusRow{BonusCardId::Move3Tile, 150}, BonusRow{BonusCardId::Move4Tile, 200},
                      BonusRow{BonusCardId::Move5Tile, 250}, BonusRow{BonusCardId::Move6Tile, 300},
                      BonusRow{BonusCardId::Healing, 400}, BonusRow{BonusCardId::Revival, 600},
                      BonusRow{BonusCardId::Discount, 500}, BonusRow{BonusCardId::Gold, 100},
                      BonusRow{BonusCardId::Diamond, 150}, BonusRow{BonusCardId::None, 0}));

TEST(GradePrices, InRunCoinsMagicCardsAndGems) {
    EXPECT_EQ(GameHelper::getPrice(Grade::None), 0);
    EXPECT_EQ(GameHelper::getPrice(Grade::Common), 50);
    EXPECT_EQ(GameHelper::getPrice(Grade::Rare), 250);
    EXPECT_EQ(GameHelper::getPrice(Grade::Epic), 1000);
    EXPECT_EQ(GameHelper::getPrice(Grade::Legendary), 2500);
    // Magic cards have a price scale of their own: Epic is 2500 here against 1000 for in-run coins
    // and gems, and Legendary returns 0, the same value the in-run table gives for no grade.
    EXPECT_EQ(MagicCardHelper::getPrice(Grade::Epic), 2500);
    EXPECT_EQ(MagicCardHelper::getPrice(Grade::Legendary), 0);
    EXPECT_EQ(GemHelper::getPrice(Grade::Epic), 1000);
}

TEST(GemColours, ByGrade) {
    // No grade gives a fully transparent colour, so something drawn with it does not show.
    const engine::Color none = GemHelper::getColorInGrade(Grade::None);
    EXPECT_EQ(none.a, 0.0f);
    EXPECT_EQ(none.r, 0.0f);
    EXPECT_EQ(GemHelper::getColorInGrade(Grade::Rare).g, 1.0f);
    // Colour channels run from 0 to 1, so a byte value of 235 is stored as 235/255.
    EXPECT_FLOAT_EQ(GemHelper::getColorInGrade(Grade::Legendary).g, 235.0f / 255.0f);
}

TEST(GemLevels, StayWithinTheRoundsRangeAndAtLeastOne) {
    // The fixed seed makes the draws repeatable, so a pass or a failure does not depend on luck.
    engine::Random::initState(3);
    std::set<int> fromOne, fromFive;
    for (int i = 0; i < 400; ++i) {
        fromOne.insert(GemHelper::getLevelGemItem(1));
        fromFive.insert(GemHelper::getLevelGemItem(5));
    }
    // The sets must match exactly: each level has to turn up and no other may. Round 5 gives 4 to
    // 7, from one below the round to two above it. The same span for round 1 would start at 0, but
    // levels begin at 1, which leaves 1 to 3.
    EXPECT_EQ(fromOne, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(fromFive, (std::set<int>{4, 5, 6, 7}));
}

TEST(FateRates, ByColourGrade) {
    // The rate falls by 0.1 a step from Green to Red, while White keeps the full rate.
    EXPECT_FLOAT_EQ(FateHelper::getFateRateByGrade(ColorGrade::Green), 0.9f);
    EXPECT_FLOAT_EQ(FateHelper::getFateRateByGrade(ColorGrade::Blue), 0.8f);
    EXPECT_FLOAT_EQ(FateHelper::getFateRateByGrade(ColorGrade::Purple), 0.7f);
    EXPECT_FLOAT_EQ(FateHelper::getFateRateByGrade(ColorGrade::Red), 0.6f);
    EXPECT_FLOAT_EQ(FateHelper::getFateRateByGrade(ColorGrade::White), 1.0f);
}

TEST(EnemyGrades, ByIdRange) {
    // The ids sit on both sides of each border: 100 is the last minion and 101 the first elite,
    // 1000 the last elite and 1001 the first boss.
    EXPECT_EQ(EnemyHelper::getEnemyGrade(100), EnemyGrade::Minion);
    EXPECT_EQ(EnemyHelper::getEnemyGrade(101), EnemyGrade::Elite);
    EXPECT_EQ(EnemyHelper::getEnemyGrade(1000), EnemyGrade::Elite);
    EXPECT_EQ(EnemyHelper::getEnemyGrade(1001), EnemyGrade::Boss);
}

TEST(RandomEnemies, StayInTheirRanges) {
    engine::Random::initState(5);
    std::set<int> bosses, elites, others;
    for (int i = 0; i < 2000; ++i) {
        bosses.insert(EnemyHelper::getRandomEnemy(TileEvent::Boss));
        elites.insert(EnemyHelper::getRandomEnemy(TileEvent::Elite));
        others.insert(EnemyHelper::getRandomEnemy(TileEvent::Minion));
    }
    // A set is sorted, so its first and last elements are the lowest and highest id drawn. Both
    // ends of each range must actually come up, which 2000 draws over at most 16 ids make
    // practically certain. The ranges also fit the grade borders tested above.
    EXPECT_EQ(*bosses.begin(), 1001);
    EXPECT_EQ(*bosses.rbegin(), 1007);
    EXPECT_EQ(*elites.begin(), 101);
    EXPECT_EQ(*elites.rbegin(), 106);
    EXPECT_EQ(*others.begin(), 1);
    EXPECT_EQ(*others.rbegin(), 16);
}

TEST(GradeTables, WeighTheGradesTheyHold) {
    EXPECT_EQ(MagicCardHelper::spawningRateMagicCard().Count(), 3);
    EXPECT_EQ(MagicCardHelper::advancedSummonRate().Count(), 2);
    engine::Random::initState(9);
    for (int i = 0; i < 500; ++i) {
        // A table is sampled here, not read: over 500 draws the one for Legendary must not yield a
        // Common.
        EXPECT_NE(GameHelper::getGenericSummonRate(Grade::Legendary).getRandomObject(), Grade::Common);
        const Grade high = GameHelper::summonRateHighGrade().getRandomObject();
        EXPECT_TRUE(high == Grade::Epic || high == Grade::Legendary);
    }
    // Compares addresses, not contents: a Rare request gets the shared default table itself,
    // handed out by reference.
    EXPECT_EQ(&GameHelper::getGenericSummonRate(Grade::Rare), &GameHelper::summonRateDefault());
}

TEST(MagicCardBuffs, AnEmptyListBuildsNothingAndEqualKeysAddUp) {
    EXPECT_TRUE(MagicCardHelper::buildBuff({}).empty());
    MagicCardAsset card;
    card.buffTarget = {EntityType::Hero, StatType::Atk, Grade::None};
    card.valueIncrement.listValue.push_back(ValueIncrement(0.1f, true, 0.05f, 1));
    // Both entries point to the same local card, so their keys are equal and the card has to
    // outlive the list.
    const std::vector<MagicCardBuffEntry> held{MagicCardBuffEntry(&card, 1), MagicCardBuffEntry(&card, 2)};
    const MagicCardBuff buff = MagicCardHelper::buildBuff(held);
    EXPECT_EQ(buff.entries().size(), 1u);
    // The value is 0.1 plus 0.05 times the entry's number: 0.15 for the first and 0.2 for the
    // second. Equal keys are summed into one entry of 0.35.
    EXPECT_FLOAT_EQ(buff.getBuffValue(MagicCardHelper::buildTargetKey(card)).percent, 0.15f + 0.2f);
    // Asking for a card that is not in the list gives null, so callers have to check before using
    // it.
    EXPECT_EQ(MagicCardHelper::getMagicCardAsset(MagicCardId::ReviveRare, held), nullptr);
}

// A card's key names all four parts, None included, so a stat card never shares a synergy's key.
TEST(MagicCardBuffs, ACardsKeyIsTheBuffKeyOfAllFourParts) {
    // The expected keys are the names of the four enum values run together in a fixed order with
    // no separator. Renaming a value therefore changes the keys built from it.
    const struct {
        EntityType entity;
        StatType stat;
        MagicCardId cardId;
        Elemental elemental;
        const char* key;
    } rows[] = {
        {EntityType::Hero, StatType::Atk, MagicCardId::None, Elemental::Fire, "HeroAtkNoneFire"},
        {EntityType::Hero, StatType::Atk, MagicCardId::None, Elemental::None, "HeroAtkNoneNone"},
        {EntityType::Coin, StatType::None, MagicCardId::CoinTileRewardCommon, Elemental::None, "CoinNoneCoinTileRewardCommonNone"},
    };
    for (const auto& row : rows) {
        const std::string key = MagicCardHelper::buildTargetKey(row.entity, row.stat, row.cardId, row.elemental);
        EXPECT_EQ(key, row.key);
        // Both helpers must build the same text, or a value stored under the key of one could not
        // be found with the key of the other.
        EXPECT_EQ(key, BuffHelper::buildTargetKey(row.entity, row.stat, row.cardId, row.elemental));
    }
    // The three-argument overload is given no card id, and its key for the same hero, stat and
    // element must differ from HeroAtkNoneFire.
    EXPECT_NE(MagicCardHelper::buildTargetKey(EntityType::Hero, StatType::Atk, MagicCardId::None, Elemental::Fire),
              BuffHelper::buildTargetKey(EntityType::Hero, StatType::Atk, Elemental::Fire));
}

TEST(PlayModes, ByStageIdRange) {
    // Each mode is checked at its borders: zero and below is no mode, 1 to 999 a stage, 1000 to
    // 9999 a dungeon, and 10000 already the tower.
    EXPECT_EQ(GameHelper::getPlayMode(-5), PlayMode::None);
    EXPECT_EQ(GameHelper::getPlayMode(0), PlayMode::None);
    EXPECT_EQ(GameHelper::getPlayMode(1), PlayMode::Stage);
    EXPECT_EQ(GameHelper::getPlayMode(999), PlayMode::Stage);
    EXPECT_EQ(GameHelper::getPlayMode(1000), PlayMode::Dungeon);
    EXPECT_EQ(GameHelper::getPlayMode(9999), PlayMode::Dungeon);
    EXPECT_EQ(GameHelper::getPlayMode(10000), PlayMode::MagicTower);
}

// Some of these tests start from values they do not set, such as a game speed of 1, a stage id of
// 1 and a speed boost count of zero, so nothing may leave those changed beforehand.
class PlayGlobals : public engine::testing::EngineFixture {};

TEST_F(PlayGlobals, SpeedKeepsTheOneBeforeAndNeverSlowsTheWalk) {
    int told = 0;
    // A local struct cannot use the test's variables directly, so it gets a pointer to the
    // counter. It is registered by address and has to be removed before it goes out of scope.
    struct Counter : IEventListener<OnTimeScaleChangedEvent> {
        int* told;
        explicit Counter(int* t) : told(t) {}
        void OnEvent(OnTimeScaleChangedEvent) override { ++*told; }
    } counter(&told);
    EventManager::AddListener<OnTimeScaleChangedEvent>(&counter);
    GameHelper::setTimeScale(2);
    EXPECT_EQ(GameHelper::lastTimeScale(), 1.0f);
    // This getter returns the speed but not less than 1: 2 stays 2, while 0.5 further down reads
    // as 1.
    EXPECT_EQ(GameHelper::getTimeScaleMathf(), 2.0f);
    GameHelper::setLastTimeScale();
    EXPECT_EQ(GameHelper::timeScale(), 1.0f);
    // Going to 2 and back to 1 has raised a single event between them.
    EXPECT_EQ(told, 1);
    GameHelper::setTimeScale(0.5f);
    EXPECT_EQ(GameHelper::getTimeScaleMathf(), 1.0f);
    EventManager::RemoveListener<OnTimeScaleChangedEvent>(&counter);
}

TEST_F(PlayGlobals, EffectEndTimesAndTheSpeedBoostCount) {
    // A duration of -1 means an effect without end, and 0 gives an effect that ends at the current
    // moment.
    EXPECT_EQ(GameHelper::getEffectEndTime(-1), GameHelper::kEffectEndNever);
    EXPECT_EQ(GameHelper::getEffectEndTime(0), GameHelper::time());
    for (int i = 0; i < 10; ++i) {
        // Checked before each increase, so counts 0 to 9 are not yet permanent and the tenth
        // increase makes it so.
        EXPECT_FALSE(GameHelper::isClaimedSpeedBoostPermanently());
        GameHelper::increaseSpeedBoostAppliedCount();
    }
    EXPECT_TRUE(GameHelper::isClaimedSpeedBoostPermanently());
}

TEST_F(PlayGlobals, EnteringAStageSpendsItsStaminaAndKeepsTheStageWhenRefused) {
    registerScenes();
    StaminaHelper::setStamina(0);
    EXPECT_FALSE(GameHelper::checkToEnterGameStage(0));
    EXPECT_EQ(GameHelper::stageId(), 1);
    const int cost = StaminaHelper::getStaminaCostForStage(1);
    // The 3 points on top are what must be left afterwards, which shows that the cost was taken
    // exactly once.
    StaminaHelper::setStamina(cost + 3);
    // The argument counts stages from zero and the stored id from one, so 4 enters stage 5.
    EXPECT_TRUE(GameHelper::checkToEnterGameStage(4));
    EXPECT_EQ(GameHelper::stageId(), 5);
    EXPECT_EQ(StaminaHelper::stamina(), 3);
}

TEST_F(PlayGlobals, EnteringADungeonSpendsOneTicketOfItsKind) {
    registerScenes();
    ChallengeGorgeTicketResource::instance().init();
    DarkMazeTicketResource::instance().init();
    BossHuntTicketResource::instance().init();
    ChallengeGorgeTicketResource::setValue(1, true);
    DarkMazeTicketResource::setValue(0, true);
    BossHuntTicketResource::setValue(2, true);
    struct Row {
        int stageId;
        bool entered;
    };
    // The rows share the ticket counts, so their order matters: 2000 spends the only gorge ticket
    // and 2999 then finds none, 3000 meets an empty maze count, and 4999 takes one of two boss
    // tickets. 1999, 5000 and 15 lie outside the dungeon ids and are refused.
    const Row rows[] = {{1999, false}, {2000, true}, {2999, false}, {3000, false}, {4999, true}, {5000, false}, {15, false}};
    for (const Row& row : rows) EXPECT_EQ(GameHelper::checkToEnterGameDungeon(StageInfo{0, row.stageId}), row.entered) << row.stageId;
    EXPECT_EQ(ChallengeGorgeTicketResource::value(), 0) << "the second gorge entry found no ticket";
    EXPECT_EQ(DarkMazeTicketResource::value(), 0);
    EXPECT_EQ(BossHuntTicketResource::value(), 1);
}

TEST_F(PlayGlobals, FateAndSpellTextsComeFromTheTextTable) {
    // The texts expected below come from this default table, so it has to be loaded first.
    engine::Texts::load(engine::Texts::defaultFile());
    FateAsset fate;
    fate.id = 3;
    fate.description = "fate.3.desc";
    fate.value1 = 0.25f;
    EXPECT_EQ(FateHelper::getStringFateEffect(fate), "Fate of the Hunter: 25");
    // Fate values are normally shown times 100, so 0.25 reads as 25. This one id shows the raw
    // value.
    fate.id = FateHelper::kUnscaledFateId;
    EXPECT_EQ(FateHelper::getStringFateEffect(fate), "Fate of the Hunter: 0.25");

    const PersistenceAsset& data = PersistenceAsset::instance();
    // Taking front() of an empty list is undefined, so the test stops here if the design data has
    // no spells.
    ASSERT_FALSE(data.listSpell.empty());
    const SpellAsset& spell = data.listSpell.front();
    const SpellUpgradeAsset& upgrade = spell.listUpgradeAsset.front();
    // Every spell of the upgrade's group is named, in design order, and the values fill the description.
    std::string names;
    for (const SpellAsset& s : data.listSpell)
        if (s.spellGroup == upgrade.affectedGroup) names += (names.empty() ? "" : ", ") + engine::Texts::get(s.displayName);
    EXPECT_FALSE(names.empty());
    EXPECT_EQ(SpellHelper::buildStringListSpellInGroup(upgrade.affectedGroup), names);
    // The training text puts a line with the affected spells before the effect; the level-up text
    // below is the effect alone.
    EXPECT_EQ(SpellHelper::getSpellTrainingDescription(upgrade), "Affects: " + names + "\nDamage +10%");
    EXPECT_EQ(SpellHelper::getSpellLeveUpgradeDescription(upgrade), "Damage +10%");
    EXPECT_TRUE(SpellHelper::isUpgradeAssetBelongToLevelUpgrade(upgrade) == (upgrade.spellId != SpellId::None));
    EXPECT_EQ(SpellHelper::buildStringListSpellInGroup(SpellGroup::None), "");
    EXPECT_EQ(SpellHelper::getSpellClassName(SpellClass::Seafood), "Seafood");
    // A default-built spell belongs to no class and must give an empty name, not a missing text.
    SpellAsset none;
    EXPECT_EQ(SpellHelper::getSpellClassName(none), "");
    ASSERT_FALSE(data.listSpellTraining.empty());
    EXPECT_EQ(SpellTrainingHelper::getStringSpellTrainingEffect(data.listSpellTraining.front()), "Spell damage +5%");
}

TEST_F(PlayGlobals, TileEventTextsAndAnswers) {
    engine::Texts::load(engine::Texts::defaultFile());
    EXPECT_EQ(TileEventHelper::getNameTile(TileEvent::None), "");
    EXPECT_EQ(TileEventHelper::getDescriptionTile(TileEvent::None), "");
    EXPECT_FALSE(TileEventHelper::getNameTile(TileEvent::Coin).empty());
    EXPECT_FALSE(TileEventHelper::getDescriptionTile(TileEvent::RacingDice).empty());
    // Comparing whole vectors fixes the order of the events as well as their choice.
    EXPECT_EQ(TileEventHelper::getTileEventCanInStatueOfFortune(),
              (std::vector<TileEvent>{TileEvent::Coin, TileEvent::Crock, TileEvent::Treasure1}));
    EXPECT_EQ(TileEventHelper::getEnemyCountBattle(TileEvent::Elite), 1);
}

}  // namespace
}  // namespace game
