/*
 * Plays tile events on a running board. A test usually forces the event through the run's test
 * fields, rolls the die so that the token lands on the tile, and checks what followed: the
 * announcement, the coins, a battle or a bonus card, and whether the die may be used again. Other
 * tests look at what a round prepares in advance, such as enemies, knock steps and object pools,
 * and at the die itself. Small listeners record the events raised on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "src/core/events/EventManager.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Keeps the announced events in order. It does not register itself, so a test has to add it and
// remove it again before it goes out of scope.
struct Heard : IEventListener<OnPreShowingTileEvent> {
    std::vector<TileEvent> events;
    void OnEvent(OnPreShowingTileEvent e) override { events.push_back(e.tileEvent); }
};

struct DispatchRow {
    TileEvent event;
    int coins;
};
class TileDispatch : public testing::BoardFixture, public ::testing::WithParamInterface<DispatchRow> {};

TEST_P(TileDispatch, EveryEventIsAnnouncedGivesItsCoinsAndTurnsTheDieOnAgain) {
    Heard heard;
    EventManager::AddListener<OnPreShowingTileEvent>(&heard);
    startAndSettle();
    // With testTile set, the tile landed on takes the event chosen here instead of its own.
    run->testTile = true;
    run->tileEventForTest = GetParam().event;
    // Read after the start and before the roll, so the difference is what the tile alone gave.
    const int before = player->coin();
    roll(1);
    EXPECT_EQ(tokenIndex(), 1);
    EXPECT_EQ(heard.events, std::vector<TileEvent>{GetParam().event});
    EXPECT_EQ(player->coin(), before + GetParam().coins);
    EXPECT_TRUE(dice->isActive());
    EXPECT_EQ(round()->tileAt(1)->tileEvent(), GetParam().event) << "the test event stays on the tile";
    EventManager::RemoveListener<OnPreShowingTileEvent>(&heard);
}
// In the first round the two coin tiles give their base amounts, 170 and 340, and the other rows
// leave the purse as it was. Minion and Elite start a battle and have tests of their own below.
INSTANTIATE_TEST_SUITE_P(
    Table, TileDispatch,
    ::testing::Values(DispatchRow{TileEvent::Empty, 0}, DispatchRow{TileEvent::Coin, 170}, DispatchRow{TileEvent::Coin2, 340},
                      DispatchRow{TileEvent::Village, 0}, DispatchRow{TileEvent::Barrack, 0},
                      DispatchRow{TileEvent::MagicShop, 0}, DispatchRow{TileEvent::Treasure1, 0},
                      DispatchRow{TileEvent::Crock, 0}, DispatchRow{TileEvent::Rescue, 0}, DispatchRow{TileEvent::Health, 0},
                      DispatchRow{TileEvent::Fortune, 0}, DispatchRow{TileEvent::GoldenRoulette, 0},
                      DispatchRow{TileEvent::Treasure2, 0}, DispatchRow{TileEvent::TowerClimbing, 0},
                      DispatchRow{TileEvent::Defense, 0}, DispatchRow{TileEvent::FightForSurvival, 0},
                      DispatchRow{TileEvent::RacingDice, 0},
                      DispatchRow{TileEvent::Boss, 0}));

class TileEvents : public testing::BoardFixture {};

// Registers in the constructor and leaves in the destructor, so it is removed even when a failed
// ASSERT ends the test early.
struct Purchases : IEventListener<OnPurchaseBonusCard> {
    std::vector<const BonusCardAsset*> cards;
    Purchases() { EventManager::AddListener<OnPurchaseBonusCard>(this); }
    ~Purchases() override { EventManager::RemoveListener<OnPurchaseBonusCard>(this); }
    void OnEvent(OnPurchaseBonusCard e) override { cards.push_back(e.asset); }
};

TEST_F(TileEvents, ACrockGivesTheOneBonusCardTheBarDoesNotHoldYet) {
    startAndSettle();
    // With a single card left to give, the result is certain although cards are drawn at random.
    barHoldingAllBut({BonusCardId::Revival});
    Purchases purchases;
    run->testTile = true;
    run->tileEventForTest = TileEvent::Crock;
    roll(1);
    ASSERT_EQ(purchases.cards.size(), 1u);
    EXPECT_EQ(purchases.cards[0]->cardId, BonusCardId::Revival);
    EXPECT_TRUE(UiInGameHole::runHasBonusCard(BonusCardId::Revival));
    EXPECT_TRUE(dice->isActive());
}

TEST_F(TileEvents, AnEliteTileFightsTheTestEnemyAndGivesTheDieBackAfterAWin) {
    startAndSettle();
    run->testTile = true;
    run->tileEventForTest = TileEvent::Elite;
    run->enemyForTest = 101;
    roll(1, 2.0);
    EXPECT_TRUE(battle->isFighting());
    EXPECT_FALSE(dice->isActive());
    // Long enough for the fight to finish. A won board battle ends only the battle, so the run
    // still has no result.
    stepSeconds(30);
    EXPECT_FALSE(battle->isFighting());
    EXPECT_EQ(run->gameResult(), GameResult::None);
    EXPECT_TRUE(dice->isActive());
    EXPECT_EQ(round()->tileAt(1)->enemyId(), 101);
}

TEST_F(TileEvents, ALostBoardBattleEndsTheRun) {
    startAndSettle(true, {});
    run->testTile = true;
    run->tileEventForTest = TileEvent::Minion;
    roll(1, 3);
    EXPECT_EQ(run->gameResult(), GameResult::Lose);
    EXPECT_TRUE(run->isPaused());
}

TEST_F(TileEvents, KnockAndBattleTilesDrawTheirDetailsAtSetUp) {
    startRun(true);
    // The map and round are chosen right after the start, before any time is stepped, so that the
    // tiles are set up from them.
    run->testMap = true;
    run->roundForTest = 3;
    stepSeconds(1.3);
    for (int i : {5, 11}) {
        const int step = round()->tileAt(i)->stepKnock();
        // The knock is drawn at random, so the test accepts each allowed step: three back, three
        // forward or five forward.
        EXPECT_TRUE(step == -3 || step == 3 || step == 5) << step;
    }
    EXPECT_EQ(round()->tileAt(8)->enemyId(), 101);
    const int minion = round()->tileAt(4)->enemyId();
    EXPECT_TRUE(minion >= 1 && minion <= 3) << minion;
}

TEST_F(TileEvents, EventObjectsComeFromOnePoolPerEvent) {
    startAndSettle();
    EventsPool* pool = EventsPool::instance();
    ASSERT_NE(pool, nullptr);
    // Looks the event up with count, which leaves the pools as they are and does not add an entry
    // for a missing one.
    EXPECT_NE(pool->poolers.count(TileEvent::Coin), 0u);
    EXPECT_NE(pool->poolers.count(TileEvent::Village), 0u);
    EXPECT_EQ(pool->poolers.count(TileEvent::Coin2), 0u) << "no Coin2 tile in the first round";
    EXPECT_EQ(pool->poolers.count(TileEvent::Empty), 0u) << "empty tiles hold no object";
    EXPECT_NE(round()->tileAt(1)->eventObject(), nullptr);
    EXPECT_EQ(round()->tileAt(0)->eventObject(), nullptr);
}

TEST_F(TileEvents, AForcedFaceIsUsedOnceAndAnOutOfRangeOneIsIgnored) {
    startAndSettle();
    dice->setDiceResultManually(4);
    dice->showResult({});
    EXPECT_EQ(dice->resultValue(), 4);
    std::vector<int> faces;
    for (int i = 0; i < 60; ++i) {
        // 7 lies outside the faces of the die and 0 forces nothing, so all sixty results must be
        // ordinary draws from 1 to 6.
        dice->setDiceResultManually(i == 0 ? 7 : 0);
        dice->showResult({});
        faces.push_back(dice->resultValue());
        EXPECT_GE(faces.back(), 1);
        EXPECT_LE(faces.back(), 6);
    }
    EXPECT_NE(std::count(faces.begin(), faces.end(), 4), 60) << "faces are drawn again after the forced one";
    // One forced result and sixty drawn ones: showing a result counts as a roll even without the
    // animation.
    EXPECT_EQ(dice->rollCount(), 61);
}

TEST_F(TileEvents, TheRollAnimationFollowsTheSpeedButNeverSlowsDown) {
    startAndSettle();
    for (float speed : {0.5f, 2.0f}) {
        GameHelper::setTimeScale(speed);
        const int before = dice->rollCount();
        dice->rollDice({});
        // The animation lasts 0.9 s at normal speed. Speed 2 cuts it to 0.45 s, while 0.5 is
        // raised to 1 and leaves it at 0.9 s, not 1.8 s.
        const double seconds = 0.9 / GameHelper::getTimeScaleMathf();
        stepSeconds(seconds - 0.03);
        EXPECT_EQ(dice->rollCount(), before) << speed;
        stepSeconds(0.05);
        EXPECT_EQ(dice->rollCount(), before + 1) << speed;
        // Lets the rest of this roll play out before the next speed is tried.
        stepSeconds(1);
    }
}

TEST_F(TileEvents, TheFirstRollStoresTheFirstGameFlag) {
    startAndSettle();
    // The flag reads false until a roll has been made and true from then on.
    EXPECT_FALSE(player->checkIsFirstGame());
    roll(1);
    EXPECT_TRUE(player->checkIsFirstGame());
}

TEST_F(TileEvents, AHealPerRollCardHealsTheTruncatedShareOfMaxHp) {
    startAndSettle();
    const MagicCardAsset* card = nullptr;
    for (const MagicCardAsset& c : PersistenceAsset::instance().listMagicCard)
        if (c.cardId == MagicCardId::teamHealPerDiceRollRare) card = &c;
    // The test depends on a card from the design data and is skipped, not failed, when that card
    // or its values are absent.
    if (!card || card->valueIncrement.listValue.empty()) GTEST_SKIP() << "no such card in the design data";
    player->addMagicCard(MagicCardBuffEntry(card, 1));
    RHero& hero = *player->listHero.front();
    // The hero is hurt first, so that there is room for the healing to show.
    hero.updateHp(-200);
    const float hp = hero.hp;
    dice->showResult({});
    const float share = card->valueIncrement.listValue[0].getValue(1);
    // The cast drops the fraction: a maximum of 1010 with a share of 0.05 would heal 50, not 50.5.
    EXPECT_EQ(hero.hp, hp + static_cast<float>(static_cast<int>(hero.maxHp * share)));
}

TEST_F(TileEvents, TheFifteenthRollOfABossRoundAnnouncesNoEvent) {
    startRun(true);
    run->testMap = true;
    run->roundForTest = 3;
    stepSeconds(1.3);
    // Raises the count to 14 without moving the token, so the real roll below is the fifteenth.
    for (int i = 0; i < 14; ++i) dice->updateRollCount();
    Heard heard;
    EventManager::AddListener<OnPreShowingTileEvent>(&heard);
    roll(1, 2);
    EXPECT_TRUE(heard.events.empty());
    // Unlike after an ordinary tile, the die is still off at this point.
    EXPECT_FALSE(dice->isActive());
    EventManager::RemoveListener<OnPreShowingTileEvent>(&heard);
}

}  // namespace
}  // namespace game
