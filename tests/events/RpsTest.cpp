/*
 * Checks the hand game's rules as plain functions first, then plays rounds through the window's
 * buttons. A round starts once both a hand and a stake are chosen, in either order, and the payout
 * follows after a delay on the run's clock. The opponent's hand isn't fixed, so the tests read it
 * after the round has started and work out the expected balance with the same rule functions.
 */
#include <gtest/gtest.h>

#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupRps.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

using C = RpsChoice;

TEST(RpsRules, EveryPairAndEveryStakeHasItsResultAndPayout) {
    struct Row {
        C player, opponent;
        int result;
    };
    // The result is seen from the player's side: 0 is a tie, 1 a win and 2 a loss.
    for (Row r : {Row{C::Rock, C::Rock, 0}, Row{C::Rock, C::Scissors, 1}, Row{C::Rock, C::Paper, 2},
                  Row{C::Paper, C::Rock, 1}, Row{C::Paper, C::Paper, 0}, Row{C::Paper, C::Scissors, 2},
                  Row{C::Scissors, C::Paper, 1}, Row{C::Scissors, C::Rock, 2}, Row{C::Scissors, C::Scissors, 0}})
        EXPECT_EQ(PopupRps::resultOf(r.player, r.opponent), r.result);
    struct Pay {
        int stake, win, tie, loss;
    };
    // A win pays three times the stake, a tie twice, and a loss costs a tenth: a stake of 500
    // gives 1500, 1000 or -50.
    for (Pay p : {Pay{500, 1500, 1000, -50}, Pay{1500, 4500, 3000, -150}, Pay{50, 150, 100, -5}, Pay{150, 450, 300, -15}}) {
        EXPECT_EQ(PopupRps::payoutOf(1, p.stake), p.win);
        EXPECT_EQ(PopupRps::payoutOf(0, p.stake), p.tie);
        EXPECT_EQ(PopupRps::payoutOf(2, p.stake), p.loss);
    }
}

class Rps : public testing::MiniGameFixture {
protected:
    void setCoins(int value) { player->updateCoin(value - coins(), false); }
    int expectedCoins(PopupRps* rps, int before) {
        // Call it only once the round is played, when both hands and the stake are set. The stake
        // itself is never subtracted, so the payout is the whole change.
        return before + PopupRps::payoutOf(PopupRps::resultOf(rps->playerChoice, rps->opponentChoice), rps->stake);
    }
};

TEST_F(Rps, AStakeNeedsATenthOfItAndTheHandFirstPlaysAtTheStake) {
    setCoins(49);
    PopupRps* rps = PopupRps::show({});
    rps->onClickButtonRps(0);
    rps->onClickButtonBet(0);
    EXPECT_FALSE(rps->isPlayed()) << "49 coins do not cover a 500 stake";
    EXPECT_EQ(rps->stake, 0);
    setCoins(50);
    // The hand chosen before the refused bet is still held, so the bet alone starts the round.
    rps->onClickButtonBet(0);
    EXPECT_TRUE(rps->isPlayed());
    EXPECT_NE(rps->opponentChoice, C::None);
    rps->onClickButtonBet(1);
    rps->onClickButtonRps(2);
    EXPECT_EQ(rps->stake, 500) << "played once; every button locked";
    EXPECT_EQ(rps->playerChoice, C::Rock);
    const int expected = expectedCoins(rps, 50);
    stepSeconds(2);
    EXPECT_EQ(coins(), expected);
}

TEST_F(Rps, GemStakesPayInGems) {
    // Five gems are exactly a tenth of the 50 stake, so a loss ends at 0.
    player->updateGem(5, false);
    int handedBack = 0;
    PopupRps* rps = PopupRps::show([&] { ++handedBack; });
    rps->onClickButtonBet(2);
    rps->onClickButtonRps(1);
    const int expected = 5 + PopupRps::payoutOf(PopupRps::resultOf(rps->playerChoice, rps->opponentChoice), 50);
    stepSeconds(2);
    EXPECT_EQ(gems(), expected);
    // Nothing here closes the window; it closes itself after the result and hands back once.
    EXPECT_EQ(handedBack, 1);
}

TEST_F(Rps, TheResultWaitsOneSecondOfRunTimeUnderPauseAndSpeed) {
    setCoins(1000);
    PopupRps* rps = PopupRps::show({});
    // The window may be destroyed once it closes, so the last check goes through this reference
    // instead of the raw pointer.
    engine::Ref<PopupRps> ref(rps);
    run->pause();
    rps->onClickButtonBet(0);
    rps->onClickButtonRps(0);
    stepSeconds(3);
    EXPECT_FALSE(rps->isClosing()) << "the paused run holds the result";
    EXPECT_EQ(coins(), 1000);
    run->resume();
    GameHelper::setTimeScale(2);
    stepSeconds(0.5);
    EXPECT_FALSE(rps->isClosing()) << "0.5 s at speed 2 is 1 s of run time, short of 1.2";
    // Now 0.7 stepped seconds at speed 2 make 1.4 of run time, past the 1.2.
    stepSeconds(0.2);
    EXPECT_TRUE(!ref.get() || ref->isClosing());
    GameHelper::setTimeScale(1);
}

TEST_F(Rps, AWindowClosedWhileTheResultIsPendingPaysOnce) {
    setCoins(1000);
    int handedBack = 0;
    PopupRps* rps = PopupRps::show([&] { ++handedBack; });
    rps->onClickButtonBet(0);
    rps->onClickButtonRps(1);
    const int expected = expectedCoins(rps, 1000);
    stepSeconds(0.3);
    rps->Close();
    // Waits well beyond the usual delay, so a second payment from the pending result would show:
    // after a loss, 900 instead of 950.
    stepSeconds(3);
    EXPECT_EQ(coins(), expected);
    EXPECT_EQ(handedBack, 1);
}

}  // namespace
}  // namespace game
