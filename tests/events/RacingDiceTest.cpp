/*
 * Plays the dice race and its market through their click handlers, with the die's face forced and
 * time stepped by hand. A test opens the board, lays a track of known tiles, rolls, waits for the
 * walk to settle and then compares the token's tile, the currencies and the busy flag. The market
 * tests need no race: they check the price table, then fill one offer row and buy from it.
 * Balances belong to the player the fixture supplies, so amounts are compared with a value read
 * earlier or set up by the test.
 */
#include <gtest/gtest.h>

#include <map>

#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupBlackMarketRacingDice.h"
#include "src/events/minigames/PopupRacingDice.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/tables/SmallTables.h"
#include "src/events/minigames/BlackMarketRacingDiceHelper.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

using K = RacingDiceTileType;

class RacingDice : public testing::MiniGameFixture {
protected:
    PopupRacingDice* open() {
        // The callback captures the fixture, so handedBack counts how often the popup returns
        // control to its opener.
        PopupRacingDice* race = PopupRacingDice::show([this] { ++handedBack; });
        step();
        return race;
    }
    // Gives every tile but the ends the kind None, then the listed ones theirs.
    static void layTrack(PopupRacingDice* race, std::map<int, K> kinds) {
        // Index 0 is rewritten as well; only the last tile keeps the kind the board gave it, so
        // the race can still end there. A tile that isn't listed becomes None, which keeps
        // unplanned outcomes out of a test.
        for (int i = 0; i < race->lastIndex(); ++i) race->listTile[static_cast<std::size_t>(i)]->setData(kinds.count(i) ? kinds[i] : K::None);
    }
    void rollAndSettle(PopupRacingDice* race, int face, double seconds = 3) {
        // The face has to be set before the click that starts the roll. The default of 3 seconds
        // covers the throw, the walk and the outcome of the tile. A race opens with 7 rolls, which
        // limits how many calls a test can make without adding more.
        race->forcedRoll = face;
        race->onClickButtonRollDice();
        stepSeconds(seconds);
    }
    int handedBack = 0;
};

TEST_F(RacingDice, TheBoardPlacesEveryKindOnceAndTheSlotLast) {
    PopupRacingDice* race = open();
    std::map<K, int> counts;
    for (const auto& tile : race->listTile) ++counts[tile->tileEvent()];
    EXPECT_EQ(race->listTile.front()->tileEvent(), K::None);
    EXPECT_EQ(race->listTile.back()->tileEvent(), K::Slot);
    // Expected counts come from the placement table itself, so a change to the table needs no
    // change here.
    for (const auto& p : PopupRacingDice::kPlacements) EXPECT_EQ(counts[p.kind], p.count) << enumName(p.kind);
    EXPECT_EQ(race->rollsLeft, 7);
}

// The die shows its rolling frames in turn while it is thrown up and lands back where it stood, on the face
// rolled; a roll made at twice the game speed throws it twice as fast.
TEST_F(RacingDice, TheDieRollsThroughItsFramesAndLandsOnTheFaceRolled) {
    PopupRacingDice* race = open();
    layTrack(race, {});
    engine::Transform* die = race->dice->transform();
    // Copied before the roll, because the die's transform moves during the throw and the landing
    // is compared with this position.
    const engine::Vector3 rest = die->localPosition();
    race->forcedRoll = 4;
    race->onClickButtonRollDice();
    EXPECT_EQ(race->dice->sprite(), race->listImageRollingDice[0]);
    // One and a half frames lands in the middle of the second frame, away from either change of
    // sprite. The next wait subtracts the same amount, so the two add up to the whole rise and the
    // die is checked at its top.
    stepSeconds(PopupRacingDice::kRollingFrameSeconds * 1.5);
    EXPECT_EQ(race->dice->sprite(), race->listImageRollingDice[1]);
    stepSeconds(PopupRacingDice::kDiceRiseSeconds - PopupRacingDice::kRollingFrameSeconds * 1.5);
    EXPECT_GT(die->localPosition().y, rest.y + PopupRacingDice::kDiceRiseHeight * 0.5f);
    EXPECT_GT(die->localScale().x, 1.2f);
    stepSeconds(PopupRacingDice::kDiceFallSeconds + 0.1);
    // Faces count from 1 and sprites from 0, so a 4 shows index 3.
    EXPECT_EQ(race->dice->sprite(), race->listImageDiceAmount[3]);
    EXPECT_FLOAT_EQ(die->localPosition().y, rest.y);
    EXPECT_FLOAT_EQ(die->localScale().x, 1);

    // Lets the first walk finish before the die is rolled again.
    stepSeconds(2);
    GameHelper::setTimeScale(2);
    race->forcedRoll = 6;
    race->onClickButtonRollDice();
    // At speed 2 the throw takes half as many stepped seconds; the extra 0.05 puts the check just
    // after the landing.
    stepSeconds((PopupRacingDice::kDiceRiseSeconds + PopupRacingDice::kDiceFallSeconds) / 2 + 0.05);
    EXPECT_EQ(race->dice->sprite(), race->listImageDiceAmount[5]);
    EXPECT_FLOAT_EQ(die->localPosition().y, rest.y);
    GameHelper::setTimeScale(1);
}

TEST_F(RacingDice, OutcomesPayByKindAndRound) {
    map()->onReachedRound();
    PopupRacingDice* race = open();
    // Three rolls of 1 visit tiles 1, 2 and 3 in turn, so each check adds a single payout to the
    // ones before, and 7 rolls fall to 4.
    layTrack(race, {{1, K::ALotOfGold}, {2, K::ABitOfGold}, {3, K::Gem}});
    const int coins0 = coins(), gems0 = gems();
    rollAndSettle(race, 1);
    EXPECT_EQ(coins(), coins0 + 680);
    rollAndSettle(race, 1);
    EXPECT_EQ(coins(), coins0 + 680 + 340);
    rollAndSettle(race, 1);
    EXPECT_EQ(gems(), gems0 + 160);
    EXPECT_FALSE(race->isBusy);
    EXPECT_EQ(race->rollsLeft, 4);
}

TEST_F(RacingDice, AHoleKeepsTheTokenForTwoLowRollsOrUntilAHighOne) {
    PopupRacingDice* race = open();
    layTrack(race, {{1, K::Hole}});
    rollAndSettle(race, 1);
    EXPECT_TRUE(race->isInHole);
    rollAndSettle(race, 2);
    rollAndSettle(race, 3);
    EXPECT_EQ(race->heroTileIndex, 1) << "two low rolls are lost";
    rollAndSettle(race, 1);
    EXPECT_EQ(race->heroTileIndex, 2) << "the third roll frees it whatever its value";
    // The token stands on tile 2, so a roll of 1 drops it into the new hole at 3. A 4 is high
    // enough to leave at once, and it also moves the token: 3 + 4 = 7.
    layTrack(race, {{3, K::Hole}});
    rollAndSettle(race, 1);
    EXPECT_TRUE(race->isInHole);
    rollAndSettle(race, 4);
    EXPECT_EQ(race->heroTileIndex, 7);
}

TEST_F(RacingDice, AKnockBackMovesThreeTilesAndKnocksAgainFromAKnock) {
    PopupRacingDice* race = open();
    layTrack(race, {{2, K::Knock}});
    rollAndSettle(race, 2);
    // Three tiles back from tile 2 would be -1; the token stops at 0.
    EXPECT_EQ(race->heroTileIndex, 0);
    EXPECT_FALSE(race->isBusy);
    layTrack(race, {{3, K::Knock}, {6, K::Knock}, {4, K::ABitOfGold}});
    race->heroTileIndex = 0;
    const int before = coins();
    // The token goes 0 to 6, back to 3, then back to 0. It crosses the gold on tile 4 without ever
    // stopping there.
    rollAndSettle(race, 6);
    EXPECT_EQ(race->heroTileIndex, 0) << "6 knocks to 3, which knocks to 0";
    EXPECT_EQ(coins(), before) << "the tile passed over gives nothing";
}

TEST_F(RacingDice, PassingABlackMarketOpensItMidWalkAndTheWalkGoesOn) {
    PopupRacingDice* race = open();
    layTrack(race, {{2, K::BlackMarket}});
    race->forcedRoll = 4;
    race->onClickButtonRollDice();
    // Waits for the market rather than a fixed time, because the walk has to be caught at tile 2,
    // halfway through a roll of 4.
    ASSERT_TRUE(stepUntil([&] { return shown<PopupBlackMarketRacingDice>() != nullptr; }, 3));
    auto* market = shown<PopupBlackMarketRacingDice>();
    EXPECT_EQ(market->rows.size(), 3u);
    EXPECT_EQ(race->heroTileIndex, 2);
    market->Close();
    stepSeconds(2);
    EXPECT_EQ(race->heroTileIndex, 4);
    EXPECT_FALSE(race->isBusy);
}

TEST_F(RacingDice, TheSlotEndsTheRaceWithTwoHeroCardsAfterTheBoardCloses) {
    PopupRacingDice* race = open();
    layTrack(race, {});
    // Two tiles from the end, a 6 would overshoot by four.
    race->heroTileIndex = race->lastIndex() - 2;
    rollAndSettle(race, 6);
    EXPECT_EQ(race->heroTileIndex, race->lastIndex()) << "a walk past the end stops on the Slot";
    EXPECT_TRUE(race->isFinished);
    // The board stays busy after the finish, unlike after an ordinary tile.
    EXPECT_TRUE(race->isBusy);
    player->updateGem(100, false);
    race->onClickButtonBlue();
    EXPECT_EQ(gems(), 100) << "no buying after the finish";
    race->Close();
    ASSERT_TRUE(stepUntil([&] { return shown<PopupClaimCardReward>() != nullptr; }, 3));
    auto* claim = shown<PopupClaimCardReward>();
    EXPECT_EQ(claim->heroes().size(), 2u);
    for (const auto& hero : claim->heroes()) EXPECT_EQ(hero->star, 1);
    stepSeconds(1);
    EXPECT_EQ(handedBack, 1);
}

TEST_F(RacingDice, ExtraRollsCostAHundredGems) {
    PopupRacingDice* race = open();
    race->rollsLeft = 0;
    race->onClickButtonBlue();
    // Without gems the click neither adds a roll nor takes the count below zero.
    EXPECT_EQ(race->rollsLeft, 0);
    player->updateGem(100, false);
    race->onClickButtonBlue();
    EXPECT_EQ(race->rollsLeft, 1);
    EXPECT_EQ(gems(), 0);
    layTrack(race, {});
    rollAndSettle(race, 1);
    EXPECT_EQ(race->heroTileIndex, 1);
    EXPECT_FALSE(race->onBackPress());
}

TEST(RacingMarket, EveryPriceAndDiscountGivesAWholeNumber) {
    for (RewardType type : {RewardType::EquipmentAdvancementStone, RewardType::EquipmentEnhancementStone,
                            RewardType::NormalRelicChestKey, RewardType::SpecialRelicChestKey, RewardType::SummonTicket})
        for (float d : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}) {
            const float base = static_cast<float>(BlackMarketRacingDiceHelper::getPrice(type));
            const float price = base - d * base;
            // Discounts such as 0.1f have no exact binary form, so the product is compared with a
            // small tolerance. At a base of 600, 0.3 off gives about 420.
            EXPECT_NEAR(price, std::round(price), 1e-3) << enumName(type) << " " << d;
        }
    EXPECT_EQ(BlackMarketRacingDiceHelper::getPrice(RewardType::Gold), 0);
}

class RacingMarketRows : public testing::MiniGameFixture {};

TEST_F(RacingMarketRows, ARowSellsOnceForItsDiscountedPrice) {
    PopupBlackMarketRacingDice* market = PopupBlackMarketRacingDice::show({}, 0);
    EXPECT_TRUE(market->rows.empty());
    EXPECT_TRUE(market->textHasNoItem->activeSelf());
    market->Close();
    market = PopupBlackMarketRacingDice::show({}, 1);
    ILvBlackMarketRacingDice* row = market->rows[0].get();
    row->setData({RewardType::NormalRelicChestKey, 2, 0}, 0.3f);
    // 1120 is 1600 less 30 percent.
    EXPECT_EQ(row->shownPrice(), 1120);
    EXPECT_TRUE(row->isCoinPrice);
    EXPECT_TRUE(row->frameSaleOff->activeSelf());
    // updateCoin takes a change, not a balance; subtracting the current coins leaves exactly 1119,
    // one below the price.
    player->updateCoin(1119 - coins(), false);
    row->onClickBuy();
    EXPECT_FALSE(row->isSoldOut()) << "one coin short";
    player->updateCoin(1, false);
    row->onClickBuy();
    EXPECT_TRUE(row->isSoldOut());
    EXPECT_EQ(coins(), 0);
    row->onClickBuy();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(NormalRelicChestKeyResource::value(), 2);
}

TEST_F(RacingMarketRows, GemOffersGrantTheirItemsToTheLobby) {
    PopupBlackMarketRacingDice* market = PopupBlackMarketRacingDice::show({}, 1);
    ILvBlackMarketRacingDice* row = market->rows[0].get();
    row->setData({RewardType::SummonTicket, 1, 0}, 0);
    EXPECT_FALSE(row->frameSaleOff->activeSelf());
    // With a discount of 0 the full price stands and the sale frame stays hidden. This offer is
    // charged in gems, so exactly 600 are given and none remain.
    EXPECT_EQ(row->shownPrice(), 600);
    EXPECT_FALSE(row->isCoinPrice);
    player->updateGem(600, false);
    const int tickets = SummonHelper::getValueTicket();
    row->onClickBuy();
    EXPECT_TRUE(row->isSoldOut());
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(SummonHelper::getValueTicket(), tickets + 1);
}

}  // namespace
}  // namespace game
