// One walk at a time: a window's late callback cannot free the die while a roll is under way or a landing's
// battle runs, a village passed on the way opens before the landing's battle and never over it, and a landing the
// board cannot host while a battle hides it still happens once the board shows again.
#include <gtest/gtest.h>

#include "src/events/village/PopupVillage.h"
#include "tests/events/VillageFixture.h"

namespace game {
namespace {

class WalkOrder : public testing::VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        scenekit::registerVillageTemplates();
        for (int id = 1; id <= 20; ++id) HeroHelper::heroLevels().setLevel(id, 1);
        startAndSettle();
    }
    template <class Pred>
    bool stepUntil(Pred pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !pred(); ++i) step();
        return pred();
    }
    void placeToken(int index) {
        Tile* tile = round()->tileAt(index);
        token()->setTargetTile(tile);
        token()->transform()->setPosition(tile->transform()->position());
    }
    // A tap, as the player makes it: only while the die takes taps.
    void tapIfActive(int face) {
        if (!dice->isActive()) return;
        dice->setDiceResultManually(face);
        dice->onClickRoll();
    }
    bool villageUp() { return canvas().isAlreadyShown<PopupVillage>(); }
    void leaveVillage() { canvas().GOCache["game::PopupVillage"]->getComponent<PopupVillage>()->onClickButtonClose(); }
    bool fighting() { return battle->isFighting(); }
};

// Stage 1, first round: Minion on 10 and 11, Rescue on 12, Village on 13.
TEST_F(WalkOrder, ALateCallbackDuringARollNeitherFreesTheDieNorStartsASecondWalkOverTheBattle) {
    placeToken(9);
    dice->setDiceResultManually(2);
    dice->onClickRoll();
    const int rolls = dice->rollCount();
    ASSERT_TRUE(stepUntil([&] { return dice->rollCount() > rolls; }, 2));
    dice->activeRaycatDice(true);  // the coin flight of the last landing's chest calling back
    EXPECT_FALSE(dice->isActive()) << "the die stays off until the token has landed";
    tapIfActive(3);
    ASSERT_TRUE(stepUntil([&] { return fighting(); }, 4));
    EXPECT_EQ(tokenIndex(), 11);
    bool villageOverBattle = false;
    bool movedDuringBattle = false;
    while (fighting()) {
        villageOverBattle = villageOverBattle || villageUp();
        movedDuringBattle = movedDuringBattle || tokenIndex() != 11;
        step();
    }
    EXPECT_FALSE(villageOverBattle);
    EXPECT_FALSE(movedDuringBattle);
    ASSERT_TRUE(stepUntil([&] { return dice->isActive(); }, 10));
    EXPECT_EQ(run->gameResult(), GameResult::None);
    EXPECT_EQ(tokenIndex(), 11);
}

TEST_F(WalkOrder, AVillagePassedOnTheWayOpensBeforeTheLandingBattleAndTheRunGoesOnAfterIt) {
    round()->tileAt(14)->setTileEvent(TileEvent::Minion);
    placeToken(12);
    dice->setDiceResultManually(2);
    dice->onClickRoll();
    ASSERT_TRUE(stepUntil([&] { return villageUp(); }, 3));
    dice->activeRaycatDice(true);  // a late callback while the walk waits on the village
    tapIfActive(1);
    stepSeconds(2);
    EXPECT_FALSE(fighting()) << "the landing waits for the village";
    EXPECT_TRUE(villageUp());
    leaveVillage();
    ASSERT_TRUE(stepUntil([&] { return fighting(); }, 4));
    EXPECT_EQ(tokenIndex(), 14);
    EXPECT_FALSE(villageUp());
    ASSERT_TRUE(stepUntil([&] { return !fighting(); }, 60));
    ASSERT_TRUE(stepUntil([&] { return dice->isActive(); }, 10));
    ASSERT_EQ(run->gameResult(), GameResult::None);
    // On to the round's last tile, whose landing leads through the door.
    roll(1);
    EXPECT_EQ(tokenIndex(), 15);
    EXPECT_TRUE(dice->isHeldForRoundChange());
}

TEST_F(WalkOrder, ALateCallbackDuringALandingBattleLeavesTheDieOffAndTheRunGoesOnAfterIt) {
    run->testTile = true;
    run->tileEventForTest = TileEvent::Elite;
    run->enemyForTest = 101;
    roll(1, 2.0);
    ASSERT_TRUE(fighting());
    dice->activeRaycatDice(true);  // a farewell window of the last landing closing
    EXPECT_FALSE(dice->isActive()) << "no roll while the battle runs";
    tapIfActive(2);
    ASSERT_TRUE(stepUntil([&] { return !fighting(); }, 60));
    ASSERT_TRUE(stepUntil([&] { return dice->isActive(); }, 10));
    EXPECT_EQ(tokenIndex(), 1);
    run->testTile = false;
    roll(2);
    EXPECT_EQ(tokenIndex(), 3);
}

TEST_F(WalkOrder, ARollTheHiddenBoardCannotWalkLeavesTheDieFreeForTheBattlesEnd) {
    engine::GameObject* board = engine::GameObject::find("Board");
    board->setActive(false);
    roll(3);
    EXPECT_EQ(tokenIndex(), 0);
    dice->activeRaycatDice(true);  // as a battle event's end does
    EXPECT_TRUE(dice->isActive());
}

TEST_F(WalkOrder, ALandingWhileABattleHidesTheBoardRunsItsEventOnceTheBoardShows) {
    run->testTile = true;
    run->tileEventForTest = TileEvent::Coin;
    const int before = coins();
    engine::GameObject* board = engine::GameObject::find("Board");
    board->setActive(false);
    dice->activeRaycatDice(false);
    token()->onReachedTile(round()->tileAt(1), {});
    stepSeconds(1);
    EXPECT_EQ(coins(), before);
    board->setActive(true);
    stepSeconds(3);
    EXPECT_EQ(coins(), before + 170);
    EXPECT_TRUE(dice->isActive());
}

}  // namespace
}  // namespace game
