// Raid tickets and the dungeon raid: the held count with its countdown or full look, the raid's ticket
// stepper kept within what is held, and the reward of a raid drawn from the per-ticket range.
#include <gtest/gtest.h>

#include "src/data/resources/MagicRuneResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/events/dungeons/PopupRaidDungeon.h"
#include "src/events/dungeons/PopupRaidTicket.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/widgets/ItemNode.h"
#include "tests/events/DungeonFixture.h"

namespace game::testing {
namespace {

// Registers the raid ticket template on top of the started modules, so that it exists before a
// test asks the canvas for the ticket window. The tests change the held tickets and read the
// windows' public fields after a few steps.
class DungeonRaidTest : public DungeonFixture {
protected:
    DungeonRaidTest() { scenekit::registerRaidTicketTemplate(); }
};

TEST_F(DungeonRaidTest, TheTicketWindowCountsDownBelowTheLimitAndRestsWhenFull) {
    // update takes a difference, not a total, so subtracting the current value lands exactly on
    // the limit whatever was held before.
    RaidTicketResource::update(RaidTicketResource::kLimit - RaidTicketResource::value(), true, true);
    CanvasGlobal::instance()->showPopupRaidTicket();
    step(2);
    auto* popup = find("PopupRaidTicket")->getComponent<PopupRaidTicket>();
    EXPECT_EQ(popup->textTicketValue->text(), "10");
    // The node's positive state is the running countdown and its other state the full look, so it
    // flips once a ticket is missing.
    EXPECT_FALSE(popup->nodeCountdown_Full->isPositive());
    RaidTicketResource::update(-1, true, true);
    step();
    EXPECT_EQ(popup->textTicketValue->text(), "9");
    EXPECT_TRUE(popup->nodeCountdown_Full->isPositive());
    const std::string first = popup->textCountdownTime->text();
    // The wait is slightly longer than a second, so that a countdown in whole seconds must have
    // moved on.
    stepSeconds(1.05);
    EXPECT_NE(popup->textCountdownTime->text(), first);
    EXPECT_EQ(PopupRaidTicket::countdownText(0), popup->countdownText(0));
}

TEST_F(DungeonRaidTest, TheRaidStepsWithinTheHeldTicketsAndPaysFromTheRange) {
    setTickets(DungeonType::DarkMaze, 3);
    PopupRaidDungeon* raid = PopupRaidDungeon::show(DungeonType::DarkMaze);
    step(2);
    ASSERT_NE(raid, nullptr);
    // The stepper starts at zero tickets, and a raid for nothing cannot be started.
    EXPECT_FALSE(raid->buttonRaid->interactable());
    raid->onClickButtonToUpdateTicket(-1);
    EXPECT_EQ(raid->ticketAmount, 0);
    // Five presses with three tickets held go 1, 2, 3, 3, 3: the amount stops at what is held.
    for (int i = 0; i < 5; ++i) raid->onClickButtonToUpdateTicket(1);
    EXPECT_EQ(raid->ticketAmount, 3);
    EXPECT_TRUE(raid->buttonRaid->interactable());
    // A known range makes the random reward checkable: three tickets at 10 to 20 runes each pay
    // between 30 and 60 together.
    raid->rewardPerTicket = {10, 20};
    const int runes = MagicRuneResource::value();
    raid->onClickButtonRaid();
    step(2);
    EXPECT_EQ(DarkMazeTicketResource::value(), 0);
    const int got = MagicRuneResource::value() - runes;
    EXPECT_GE(got, 30);
    EXPECT_LE(got, 60);
    // After the raid the stepper is back at zero and the button is off again, so a second click
    // cannot reuse the spent amount.
    EXPECT_EQ(raid->ticketAmount, 0);
    EXPECT_FALSE(raid->buttonRaid->interactable());
}

}  // namespace
}  // namespace game::testing
