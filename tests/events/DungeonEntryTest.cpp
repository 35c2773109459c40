// The dungeon entries: the dark maze's level ladder, sweeps and their grants, the ticket gate, the boss
// hunt's fixed sweep, and the selector cells (locked and window-less dungeons).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/events/dungeons/DungeonFlow.h"
#include "src/events/dungeons/ILvSelectDungeon.h"
#include "src/events/dungeons/PopupBossHuntDungeon.h"
#include "src/events/dungeons/PopupDarkMazeDungeon.h"
#include "src/events/results/ILvPackageRewardWithMarker.h"
#include "src/scenes/SceneKit.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/data/tables/SmallTables.h"
#include "tests/events/DungeonFixture.h"

namespace game::testing {
namespace {

class DungeonEntryTest : public DungeonFixture {
protected:
    PopupDarkMazeDungeon* openMaze() {
        // The cast gives null if another window or none was opened, so callers assert the result
        // before using it.
        auto* maze = dynamic_cast<PopupDarkMazeDungeon*>(DungeonFlow::openEntry(DungeonType::DarkMaze));
        step(2);
        return maze;
    }
    // Reads the node's own flag, not that of its parents, and counts a missing node as not shown.
    static bool shownSelf(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Closes the grant's window so the entry takes taps again.
    PopupListPackageReward* grant() {
        engine::GameObject* go = shown("PopupListPackageReward");
        return go ? go->getComponent<PopupListPackageReward>() : nullptr;
    }
    void closeGrant() {
        // Time passes even when no grant is up. After a close, that second lets the window finish
        // and the entry become ready again.
        if (PopupListPackageReward* g = grant()) g->Close();
        stepSeconds(1.0);
    }
};

TEST_F(DungeonEntryTest, ANewPlayerSeesLevelOneWithoutStepsAndCannotSweep) {
    PopupDarkMazeDungeon* maze = openMaze();
    ASSERT_NE(maze, nullptr);
    // With nothing cleared, level 1 is both the lowest and the highest level on offer, so neither
    // step button has anywhere to lead.
    EXPECT_EQ(maze->level, 1);
    EXPECT_FALSE(shownSelf(maze->buttonPrevLevel));
    EXPECT_FALSE(shownSelf(maze->buttonNextLevel));
    // The balance is noted before the tap to show that a refused sweep costs no ticket.
    const int tickets = DarkMazeTicketResource::value();
    maze->onClickButtonSweep();
    step();
    EXPECT_EQ(lastToast(), engine::Texts::get("dungeon.sweep.notCleared"));
    EXPECT_EQ(DarkMazeTicketResource::value(), tickets);
    // A refusal must leave the entry ready, or its buttons would stay dead after the toast.
    EXPECT_TRUE(maze->isReady);
}

// The ticket price stands on the sweep and enter buttons of both entries, beside the dungeon's ticket: alone
// under a button, "3/1" said nothing of what it counts.
TEST_F(DungeonEntryTest, EachButtonsTicketPriceStandsOnItWithTheTicketsPicture) {
    for (DungeonType type : {DungeonType::DarkMaze, DungeonType::BossHunt}) {
        SCOPED_TRACE(enumName(type));
        Popup* entry = DungeonFlow::openEntry(type);
        step(2);
        ASSERT_NE(entry, nullptr);
        std::vector<engine::Ref<engine::Text>> prices;
        std::vector<engine::Button*> buttons;
        // The two entries are separate classes with members of the same names, so the cast picks
        // where to read them. If neither cast fits, the lists stay empty and the size check below
        // stops the test.
        if (auto* maze = dynamic_cast<PopupDarkMazeDungeon*>(entry)) {
            prices = maze->listTextPrice;
            buttons = {maze->buttonSweep.get(), maze->buttonEnter.get()};
        } else if (auto* hunt = dynamic_cast<PopupBossHuntDungeon*>(entry)) {
            prices = hunt->listTextPrice;
            buttons = {hunt->buttonSweep.get(), hunt->buttonEnter.get()};
        }
        ASSERT_EQ(prices.size(), 2u);
        for (std::size_t i = 0; i < prices.size(); ++i) {
            ASSERT_TRUE(prices[i] && buttons[i]);
            // Being near the button is not enough: the price must lie below it in the hierarchy,
            // so that it moves and hides with it.
            EXPECT_TRUE(prices[i]->transform()->isChildOf(buttons[i]->transform())) << buttons[i]->gameObject()->name();
            EXPECT_EQ(prices[i]->text(), CommonUtils::FormatString(engine::Texts::get("dungeon.price"), 3, 1));
            // The icon is looked up beside the price, under the same parent, so a ticket picture
            // elsewhere in the window does not count.
            engine::Transform* icon = prices[i]->transform()->parent()->find("IconTicket");
            ASSERT_NE(icon, nullptr);
            const auto& sprite = icon->gameObject()->getComponent<engine::Image>()->sprite();
            ASSERT_NE(sprite, nullptr);
            // The sprite's name is the dungeon type's name plus a fixed ending, so the picture of
            // the other dungeon's ticket would fail here.
            EXPECT_EQ(sprite->name, enumName(type) + "DungeonTicket");
        }
        // The entry is closed and given time to go before the next type is opened.
        entry->Close();
        stepSeconds(1.0);
    }
}

TEST_F(DungeonEntryTest, TheLadderRunsFromOneToOnePastTheHighestCleared) {
    // Set before the entry opens, because the entry picks its starting level on opening: 7 cleared
    // gives level 8.
    DungeonHelper::setClearedStageValidated(DungeonType::DarkMaze, 7);
    PopupDarkMazeDungeon* maze = openMaze();
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(maze->level, 8);
    EXPECT_FALSE(shownSelf(maze->buttonNextLevel));
    // The handler is called although its button is hidden, so the limit has to be kept by the
    // handler itself and not just by the button.
    maze->onClickButtonNextLevel();
    EXPECT_EQ(maze->level, 8);
    // Seven steps lead from 8 to 1; the other three push against the lower end, where the level
    // must stay at 1.
    for (int i = 0; i < 10; ++i) maze->onClickButtonPrevLevel();
    EXPECT_EQ(maze->level, 1);
    EXPECT_FALSE(shownSelf(maze->buttonPrevLevel));
    EXPECT_TRUE(shownSelf(maze->buttonNextLevel));
    // The shown rewards follow the level.
    ASSERT_EQ(maze->listReward.size(), 2u);
    EXPECT_EQ(maze->listReward[0].amount, 2100);
}

TEST_F(DungeonEntryTest, SweepingAClearedLevelGrantsItsRewardsAndTheFirstClearOnce) {
    DungeonHelper::setClearedStageValidated(DungeonType::DarkMaze, 7);
    setTickets(DungeonType::DarkMaze, 3);
    PopupDarkMazeDungeon* maze = openMaze();
    ASSERT_NE(maze, nullptr);
    // The entry opens on level 8, the one not yet cleared, so this sweep is refused.
    maze->onClickButtonSweep();
    step();
    EXPECT_EQ(lastToast(), engine::Texts::get("dungeon.sweep.notCleared"));
    // Three steps down from 8 give level 5, which lies within the seven cleared.
    for (int i = 0; i < 3; ++i) maze->onClickButtonPrevLevel();
    ASSERT_EQ(maze->level, 5);
    // Balances are compared as differences, so the test does not depend on what the player starts
    // with.
    const int gold = GoldResource::value();
    const int keys = NormalRelicChestKeyResource::value();
    maze->onClickButtonSweep();
    step();
    EXPECT_EQ(GoldResource::value() - gold, 2500);
    EXPECT_EQ(NormalRelicChestKeyResource::value() - keys, 3);
    // The first-clear reward is recorded for this level, and the marker on its item changes
    // without the entry being reopened.
    EXPECT_TRUE(DungeonHelper::isClaimedFirstRewardDarkMazeDungeon(5));
    EXPECT_TRUE(maze->itemFirstReward->isMarkerClaimed());
    // Of three tickets one is gone: the successful sweep took it, and the refused one before it
    // took none.
    EXPECT_EQ(DarkMazeTicketResource::value(), 2);
    // A second tap while the grant is up changes nothing.
    maze->onClickButtonSweep();
    EXPECT_EQ(DarkMazeTicketResource::value(), 2);
    closeGrant();
    // The entry takes taps again once the grant has closed; the next sweep would otherwise be
    // ignored.
    EXPECT_TRUE(maze->isReady);
    // The second sweep of the level: the level rewards only.
    maze->onClickButtonSweep();
    step();
    ASSERT_NE(grant(), nullptr);
    // Two rewards are left now that the first-clear reward of level 5 has been claimed.
    EXPECT_EQ(grant()->listReward.size(), 2u);
}

TEST_F(DungeonEntryTest, ButtonsFollowTheTickets) {
    DungeonHelper::setClearedStageValidated(DungeonType::DarkMaze, 3);
    setTickets(DungeonType::DarkMaze, 1);
    PopupDarkMazeDungeon* maze = openMaze();
    ASSERT_NE(maze, nullptr);
    EXPECT_TRUE(maze->buttonEnter->interactable());
    // With 3 levels cleared the entry opens on 4, so one step down reaches a level that may be
    // swept.
    maze->onClickButtonPrevLevel();
    maze->onClickButtonSweep();
    step();
    EXPECT_EQ(DarkMazeTicketResource::value(), 0);
    // Both buttons must go dead as soon as the last ticket is spent, while the grant is still up.
    EXPECT_FALSE(maze->buttonEnter->interactable());
    EXPECT_FALSE(maze->buttonSweep->interactable());
    // The grant is closed first, so that the entry is ready again and the missing ticket is what
    // stops the enter tap.
    closeGrant();
    // Without a ticket nothing is spent or entered.
    maze->onClickButtonEnter();
    // Still being ready shows that the tap did not start an entry.
    EXPECT_TRUE(maze->isReady);
    EXPECT_EQ(DarkMazeTicketResource::value(), 0);
}

TEST_F(DungeonEntryTest, TheBossHuntSweepsTheFirstWaveRewardsOnceAHuntWasPlayed) {
    setTickets(DungeonType::BossHunt, 2);
    auto* hunt = dynamic_cast<PopupBossHuntDungeon*>(DungeonFlow::openEntry(DungeonType::BossHunt));
    step(2);
    ASSERT_NE(hunt, nullptr);
    // The rewards are on show before a first hunt has been played, even though the sweep is still
    // refused.
    EXPECT_EQ(hunt->layoutAccquiredReward->childCount(), 2);
    hunt->onClickButtonSweep();
    step();
    EXPECT_EQ(lastToast(), engine::Texts::get("dungeon.sweep.notPlayed"));
    EXPECT_EQ(BossHuntTicketResource::value(), 2);
    // Any recorded hunt unlocks the sweep, but the grant stays that of the first wave: 3100 gold
    // and one summon ticket, even with 9 recorded.
    DungeonHelper::setClearedStageValidated(DungeonType::BossHunt, 9);
    const int gold = GoldResource::value();
    const int summons = SummonHelper::getValueTicket();
    hunt->onClickButtonSweep();
    step();
    EXPECT_EQ(GoldResource::value() - gold, 3100);
    EXPECT_EQ(SummonHelper::getValueTicket() - summons, 1);
    // Two tickets less one: the refusal before the first hunt was free.
    EXPECT_EQ(BossHuntTicketResource::value(), 1);
}

TEST_F(DungeonEntryTest, SelectorCellsShowTicketsAndRefuseWhatCannotOpen) {
    engine::GameObject* canvas = scenekit::screenCanvas("Cells", 1);
    scenekit::buildDungeonSelectors(canvas->transform(), {0, 150});
    step(2);
    auto* maze = find("ILvSelectDungeonDarkMaze")->getComponent<ILvSelectDungeon>();
    auto* gorge = find("ILvSelectDungeonChallengeGorge")->getComponent<ILvSelectDungeon>();
    setTickets(DungeonType::DarkMaze, 2);
    // The cell was built before the tickets were set, so it is refreshed by hand. The text shows 2
    // held out of 3.
    maze->updateUi();
    EXPECT_EQ(maze->textValueDungeonTicket->text(), CommonUtils::FormatString(engine::Texts::get("dungeon.tickets"), 2, 3));
    EXPECT_FALSE(maze->markerLocked->activeSelf());
    EXPECT_TRUE(gorge->markerLocked->activeSelf());
    // A locked cell still reacts to a tap, but with a toast instead of a window.
    gorge->onClickSelectDungeon();
    step();
    EXPECT_EQ(lastToast(), engine::Texts::get("dungeon.locked"));
    // A dungeon without an entry window says so rather than opening nothing.
    gorge->isLockedDungeon = false;
    gorge->onClickSelectDungeon();
    step();
    EXPECT_EQ(lastToast(), engine::Texts::get("dungeon.notOpen"));
    // The type None has no window, and the flow answers with null, so callers must check what they
    // get.
    EXPECT_EQ(DungeonFlow::openEntry(DungeonType::None), nullptr);
    // The count is read again when the entry closes.
    maze->onClickSelectDungeon();
    step(2);
    auto* entry = CanvasGlobal::instance()->showPopup<PopupDarkMazeDungeon>();
    ASSERT_NE(entry, nullptr);
    // The count changes while the entry covers the cell, which still shows the earlier number.
    setTickets(DungeonType::DarkMaze, 1);
    entry->Close();
    stepSeconds(1.0);
    // This time updateUi() is not called by the test, so closing the entry has to bring the cell
    // from 2 to 1.
    EXPECT_EQ(maze->textValueDungeonTicket->text(), CommonUtils::FormatString(engine::Texts::get("dungeon.tickets"), 1, 3));
}

}  // namespace
}  // namespace game::testing
