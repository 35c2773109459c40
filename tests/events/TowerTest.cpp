/*
 * Plays the tower climbing window through its click handlers and checks points, climbers and the
 * rewards that follow its close. Each test opens the window with one frame stepped, taps, then
 * steps time, because throws and rewards take frames to finish. A climber's outcome is forced by
 * writing the trampoline's type and success rate before the tap, so nothing depends on the draw.
 */
#include <gtest/gtest.h>

#include "src/data/resources/FreeAdTicketResource.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupTowerClimbing.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

class Tower : public testing::MiniGameFixture {
protected:
    PopupTowerClimbing* open() {
        PopupTowerClimbing* tower = PopupTowerClimbing::show();
        step();
        return tower;
    }
    // A sure jump of the first trampoline on stage from a climber standing there.
    void throwFrom(PopupTowerClimbing* tower, int trampoline, TrampolineType type, float rate) {
        // Only the type and rate are overwritten; the stage a jump reaches stays the one the
        // trampoline already had. A rate of 1 forces success and 0 forces failure.
        ILvTrampoline* t = tower->listTrampoline[static_cast<std::size_t>(trampoline)].get();
        t->actionData.type = type;
        t->rateSuccess = rate;
        tower->onClickTrampoline(trampoline);
        tower->onClickButtonJump();
    }
    // Sets count climbers at the top directly.
    void arrive(PopupTowerClimbing* tower, int count) {
        for (int i = 0; i < count; ++i) {
            // The price is added just before each summon, so any count can be bought and the
            // balance ends where it began. The new climber is the last in the list, which is why
            // back() is the one moved.
            tower->points += PopupTowerClimbing::SUMMON_PRICE;
            tower->onClickButtonSummon();
            tower->listClimber.back()->setStage(tower->placeCount());
        }
        tower->updateUI();
    }
};

TEST_F(Tower, OneHundredTwentyPointsBuySixClimbers) {
    PopupTowerClimbing* tower = open();
    // Six summons use up the 120 points at 20 each; the seventh finds 0 and must add no climber.
    for (int i = 0; i < 7; ++i) tower->onClickButtonSummon();
    EXPECT_EQ(tower->listClimber.size(), 6u);
    EXPECT_EQ(tower->points, 0);
}

TEST_F(Tower, TrampolinesStandThreeAStageAndNeverThrowPastTheTop) {
    PopupTowerClimbing* tower = open();
    for (std::size_t i = 0; i < tower->listTrampoline.size(); ++i) {
        // Integer division groups the indices: 0 to 2 stand on stage 1, 3 to 5 on stage 2.
        EXPECT_EQ(tower->listTrampoline[i]->stage, static_cast<int>(i) / 3 + 1);
        EXPECT_LE(tower->listTrampoline[i]->stagesCanJump, tower->placeCount());
    }
    ILvTrampoline probe;
    probe.actionData.jumpingRange = 9;
    // Stage 4 with a range of 9 would reach 13, so the top of 5 caps it.
    probe.setData(4, 5);
    EXPECT_EQ(probe.stagesCanJump, 5) << "a range past the top stops at the top";
}

TEST_F(Tower, JumpsByTypeBonusSacrificeAndFailure) {
    PopupTowerClimbing* tower = open();
    tower->onClickButtonSummon();
    throwFrom(tower, 2, TrampolineType::JumpNBonus, 1);
    throwFrom(tower, 2, TrampolineType::JumpNBonus, 1);
    stepSeconds(1);
    // 120 points less 20 for the climber plus a bonus of 10 gives 110; a second throw would have
    // paid 10 more.
    EXPECT_EQ(tower->points, 110) << "one climber, thrown once: a second tap finds it in the air";
    EXPECT_EQ(tower->listClimber[0]->currentStage, tower->listTrampoline[2]->stagesCanJump);

    tower->onClickButtonSummon();
    throwFrom(tower, 0, TrampolineType::Sacrifice, 1);
    stepSeconds(1);
    // Two climbers less the sacrificed one plus two newcomers makes three. The first climber is
    // already higher up, so the new one is the one thrown.
    EXPECT_EQ(tower->listClimber.size(), 3u) << "a sacrifice leaves, two come to the ground";
    EXPECT_EQ(tower->arrivedCount, 0);

    throwFrom(tower, 1, TrampolineType::NormalJump, 0);
    stepSeconds(2);
    EXPECT_EQ(tower->listClimber.size(), 2u) << "a failed jump loses the climber";
}

struct ArrivalRow {
    int arrived;
    bool heroCard;
    std::vector<int> chestMultipliers;
};
// Five arrivals make the hero card and the remainder becomes the multiplier of one chest: 7 gives
// a card and a chest of 2, 5 leaves no chest, 3 gives only a chest of 3.
class TowerReward : public Tower, public ::testing::WithParamInterface<ArrivalRow> {};

TEST_P(TowerReward, ArrivalsBecomeChestsAndAHeroCardWhenTheWindowCloses) {
    PopupTowerClimbing* tower = open();
    arrive(tower, GetParam().arrived);
    EXPECT_EQ(tower->arrivedCount, GetParam().arrived);
    tower->Close();
    bool sawCard = false;
    std::vector<int> chests;
    const PopupTreasure2* last = nullptr;
    for (int i = 0; i < 120 * 12; ++i) {
        step();
        // The card stays shown while it closes, so the closing check keeps it from being claimed
        // again on later frames.
        if (auto* card = shown<PopupClaimCardReward>(); card && !card->isClosing()) {
            sawCard = true;
            EXPECT_EQ(card->heroes().size(), 1u);
            card->onClickClaim();
        }
        // A chest is on screen for many frames; comparing with the last one seen records it once.
        if (const PopupTreasure2* chest = shown<PopupTreasure2>(); chest && chest != last) {
            chests.push_back(chest->multiplier);
            last = chest;
        }
    }
    EXPECT_EQ(sawCard, GetParam().heroCard);
    EXPECT_EQ(chests, GetParam().chestMultipliers);
    EXPECT_TRUE(dice->isActive());
}
INSTANTIATE_TEST_SUITE_P(Table, TowerReward,
                         ::testing::Values(ArrivalRow{0, false, {}}, ArrivalRow{3, false, {3}},
                                           ArrivalRow{5, true, {}}, ArrivalRow{7, true, {2}}));

TEST_F(Tower, AWatchedAdBringsTwoClimbersAndARefusedOneKeepsNothing) {
    FreeAdTicketResource::setValue(1, true);
    PopupTowerClimbing* tower = open();
    tower->onClickButtonAds();
    EXPECT_EQ(tower->listClimber.size(), 2u);
    EXPECT_FALSE(tower->buttonAds->gameObject()->activeSelf());
    // The handler is called directly, past the hidden button, so it must itself refuse a second
    // pair of climbers.
    tower->onClickButtonAds();
    EXPECT_EQ(tower->listClimber.size(), 2u);
}

}  // namespace
}  // namespace game
