/*
 * Opens treasure chests directly or from a board tile and checks that each pays the right amount
 * and runs its closing action once. The tests compare coins and gems before and after stepping
 * time, since a chest pays only once it has opened or been closed early. The action counters are
 * locals captured by reference, so each test steps until the chest has finished.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

class Treasure : public testing::MiniGameFixture {};

struct ChestRow {
    int rounds;
    int multiplier;
    int coins;
};
// The pay is 170 times the reached rounds plus one, times the multiplier: 1 round and multiplier 2
// give 170 * 2 * 2 = 680.
class NormalChest : public testing::MiniGameFixture, public ::testing::WithParamInterface<ChestRow> {};

TEST_P(NormalChest, PaysCoinsByRoundAndMultiplierThenRunsItsActionOnce) {
    for (int i = 0; i < GetParam().rounds; ++i) map()->onReachedRound();
    // Read after the rounds are reached, so only the chest's own pay is measured.
    const int before = coins();
    int actions = 0;
    ASSERT_NE(PopupTreasure1::show([&] { ++actions; }, GetParam().multiplier, true), nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(coins(), before) << "nothing before the chest has opened";
    stepSeconds(3);
    EXPECT_EQ(coins(), before + GetParam().coins);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(shown<PopupTreasure1>(), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Table, NormalChest,
                         ::testing::Values(ChestRow{0, 1, 170}, ChestRow{2, 1, 510}, ChestRow{0, 3, 510},
                                           ChestRow{1, 2, 680}));

TEST_F(Treasure, TheSpecialChestSplitsThreeDrawsBetweenCoinsAndGems) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::initState(seed);
        const int coinsBefore = coins(), gemsBefore = gems();
        int actions = 0;
        ASSERT_NE(PopupTreasure2::show([&] { ++actions; }, 2, false), nullptr);
        stepSeconds(3);
        const int coinGain = coins() - coinsBefore, gemGain = gems() - gemsBefore;
        // The remainders are checked before the piles are counted, because integer division would
        // hide a partial pile. Two coin piles and one gem pile, for example, give 680 / 340 + 50 /
        // 50 = 3.
        EXPECT_EQ(coinGain % 340, 0) << "seed " << seed;
        EXPECT_EQ(gemGain % 50, 0) << "seed " << seed;
        EXPECT_EQ(coinGain / 340 + gemGain / 50, 3) << "three piles, seed " << seed;
        EXPECT_EQ(actions, 1);
    }
}

TEST_F(Treasure, AChestClosedBeforeItOpensStillPaysOnce) {
    const int before = coins();
    int actions = 0;
    PopupTreasure1* chest = PopupTreasure1::show([&] { ++actions; }, 1, true);
    // One frame is too short for the chest to open, so the pay must come from the close.
    step();
    chest->Close();
    stepSeconds(3);
    EXPECT_EQ(coins(), before + 170);
    EXPECT_EQ(actions, 1);
}

TEST_F(Treasure, AChestOpenedByNameFromTheBoardTakesItsDefaultsAndHoldsTheDie) {
    // The test tile forces the event wherever the die lands, so the roll of 1 needs no particular
    // board.
    run->testTile = true;
    run->tileEventForTest = TileEvent::Treasure1;
    const int before = coins();
    dice->setDiceResultManually(1);
    dice->onClickRoll();
    ASSERT_TRUE(stepUntil([&] { return shown<PopupTreasure1>() != nullptr; }, 3));
    EXPECT_FALSE(dice->isActive());
    stepSeconds(3);
    EXPECT_EQ(coins(), before + 170);
    EXPECT_TRUE(dice->isActive());
}

}  // namespace
}  // namespace game
