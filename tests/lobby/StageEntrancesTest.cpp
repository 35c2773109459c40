// The lobby's stage entrances (stage window, travel map, play modes, story), the play-mode window's locked
// entries and the stage window's tab for playing together.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/stages/PlayMode.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/stages/StageHelper.h"
#include "src/lobby/stages/ILvNodeStage.h"
#include "src/lobby/stages/ILvSelectPlayMode.h"
#include "src/lobby/stages/ItemSelectLevel.h"
#include "src/lobby/stages/PopupSelectPlayMode.h"
#include "src/lobby/stages/PopupSelectStageV2.h"
#include "src/lobby/stages/PopupStory.h"
#include "src/lobby/stages/PopupTravel.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/EnumNames.h"
#include "tests/lobby/LobbyShellFixture.h"

namespace game {
namespace {

// Opens the stage windows from the lobby's world page or through their own show methods, then
// works them by tapping objects by name and pressing the back key. The tests wait out the opening
// and closing animations before they look at a window. Windows that may be destroyed on the way
// are held by Ref, which then reads as null. The stage progress is set through StageHelper before
// the travel map opens, because the cards are filled from it.
class StageEntrances : public testing::LobbyShellFixture {
protected:
    template <class T>
    bool shown() {
        return global->isAlreadyShown<T>();
    }
};

TEST_F(StageEntrances, EachEntranceOfTheWorldPageOpensItsWindowAndTheBackKeyClosesIt) {
    openLobby();
    struct Case {
        const char* entrance;
        const char* window;
        bool backCloses;  // the story keeps the back key
    };
    for (const Case& c : {Case{"EntranceSelectStage", "PopupSelectStageV2", true}, Case{"EntranceTravel", "PopupTravel", true},
                          Case{"EntrancePlayMode", "PopupSelectPlayMode", true}, Case{"EntranceStory", "PopupStory", false}}) {
        SCOPED_TRACE(c.entrance);
        ASSERT_TRUE(tap(c.entrance));
        stepSeconds(0.6);
        // A closed window may be destroyed, so it is held by a reference that sees that.
        engine::Ref<engine::GameObject> window(find(c.window));
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->activeInHierarchy());
        pressKey(engine::KeyCode::Escape);
        stepSeconds(0.8);
        // Destroyed and merely hidden both count as closed. For the story the window must still
        // exist and be active, since the expected value is then true.
        EXPECT_EQ(window && window->activeInHierarchy(), !c.backCloses);
        // The back key left this window open, so it is closed by hand and doesn't stay over the
        // page.
        if (!c.backCloses && window) window->getComponent<Popup>()->closeWithoutAnimation();
        step(2);
    }
}

TEST_F(StageEntrances, ThePlayModesShowLockedAndATapRunsOnlyAnActionSetForIt) {
    engine::Ref<PopupSelectPlayMode> popup(PopupSelectPlayMode::show());
    step(2);
    ASSERT_TRUE(popup);
    EXPECT_EQ(PopupSelectPlayMode::instance(), popup.get());
    for (PlayMode mode : {PlayMode::Stage, PlayMode::Dungeon, PlayMode::MagicTower}) {
        // Object and text key are both built from the enum's name: Dungeon gives the object
        // "PlayModeDungeon" and the text "playMode.Dungeon".
        const std::string name = "PlayMode" + enumName(mode);
        SCOPED_TRACE(name);
        engine::GameObject* go = find(name);
        ASSERT_NE(go, nullptr);
        auto* entry = go->getComponent<ILvSelectPlayMode>();
        EXPECT_EQ(entry->playMode, mode);
        EXPECT_FALSE(entry->nodeUnLockPlayMode->isPositive());
        EXPECT_EQ(go->transform()->find("Name")->gameObject()->getComponent<engine::Text>()->text(), engine::Texts::get("playMode." + enumName(mode)));
        // The tap still reports a hit, so an entry without an action takes the tap and ignores it.
        EXPECT_TRUE(tap(name));  // nothing set: nothing happens
        int runs = 0;
        // The action holds a reference to runs, which ends with this pass of the loop, so the
        // entry must not be tapped again afterwards.
        entry->setCallBack([&runs] { ++runs; });
        EXPECT_TRUE(tap(name));
        EXPECT_EQ(runs, 1);
    }
    auto* level = find("ItemSelectLevel")->getComponent<ItemSelectLevel>();
    // The level entry has three buttons for its states, and here only the lock is shown. Tapping
    // it must leave the window open.
    EXPECT_TRUE(level->buttonLock->gameObject()->activeSelf());
    EXPECT_FALSE(level->buttonNow->gameObject()->activeSelf());
    EXPECT_FALSE(level->buttonClear->gameObject()->activeSelf());
    EXPECT_TRUE(tap("ButtonLock"));
    EXPECT_TRUE(shown<PopupSelectPlayMode>());
    ASSERT_TRUE(tap("ButtonClosePlayMode"));
    stepSeconds(0.8);
    // The reference is tested first, because the window may have been destroyed by now rather than
    // hidden.
    EXPECT_FALSE(popup && popup->gameObject()->activeInHierarchy());
}

TEST_F(StageEntrances, TheTogetherTabShowsItsNoticeAndTheStageResourceBar) {
    PopupSelectStageV2* popup = PopupSelectStageV2::show();
    step(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(tap("Tab2Negative"));
    step();
    // One of the three panels is shown at a time, while the resource bar stays whichever of them
    // that is here.
    EXPECT_TRUE(popup->panelSelectMultiplayer->activeSelf());
    EXPECT_FALSE(popup->panelSelectStage->gameObject()->activeSelf());
    EXPECT_FALSE(popup->panelSelectDungeon->activeSelf());
    EXPECT_TRUE(popup->hudStage->activeSelf());
    engine::Transform* notice = popup->panelSelectMultiplayer->transform()->find("Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->gameObject()->getComponent<engine::Text>()->text(), engine::Texts::get("stage.multiplayer.notice"));
}

TEST_F(StageEntrances, TheTravelMapsStageCardsPayTheirChestOnceTheStageIsCleared) {
    StageHelper::setReached(3);
    // The list mixes country headers with stage cards, so headers are passed over before the index
    // is compared. Gives null when no card has that index.
    auto chestOf = [](PopupTravel* popup, int stageIndex) -> ILvNodeStage* {
        for (const engine::Ref<ILvTravel>& item : popup->listItem)
            if (item && !item->isCountryHeader && item->stageInfo.stageIndex == stageIndex) return item->gameObject()->getComponent<ILvNodeStage>();
        return nullptr;
    };
    PopupTravel* popup = PopupTravel::show();
    step(2);
    ASSERT_NE(popup, nullptr);
    for (const engine::Ref<ILvTravel>& item : popup->listItem) {
        if (!item->isCountryHeader) continue;
        // A header carries a chest object as well, but has no stage to be paid for, so its
        // claimable state must stay off.
        EXPECT_FALSE(item->gameObject()->transform()->find("RewardChest")->gameObject()->getComponent<ItemNode3>()->item2->activeSelf());
    }
    // Cleared: stages 1 to 3; the reached stage 4 and those beyond have nothing to claim yet.
    for (int index = 0; index < 6; ++index) {
        ILvNodeStage* node = chestOf(popup, index);
        ASSERT_NE(node, nullptr) << index;
        EXPECT_EQ(node->nodeRewardChest->item2->activeSelf(), index < 3) << index;
        EXPECT_EQ(node->nodeRewardChest->item1->activeSelf(), index >= 3) << index;
    }
    ILvNodeStage* third = chestOf(popup, 2);
    EXPECT_EQ(third->textRewardValue->text(), "300");
    // The amount before the claim is kept, so the checks measure the gain of 300 and don't depend
    // on what the player starts with.
    const int diamonds = DiamondResource::value();
    // The press goes to this card's own button, as other cards have a claimable chest too.
    third->nodeRewardChest->item2->getComponent<engine::Button>()->press();
    step();
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
    EXPECT_TRUE(third->nodeRewardChest->item3->activeSelf());
    EXPECT_FALSE(third->nodeRewardChest->item2->activeSelf());
    popup->closeWithoutAnimation();
    step(2);
    // A fresh window shows that the claim is remembered outside the cards: index 2 comes back as
    // claimed, index 1 is still claimable, and opening pays nothing again. The cards of the closed
    // window must not be used any more, so they are looked up anew.
    popup = PopupTravel::show();
    step(2);
    EXPECT_TRUE(chestOf(popup, 2)->nodeRewardChest->item3->activeSelf());
    EXPECT_TRUE(chestOf(popup, 1)->nodeRewardChest->item2->activeSelf());
    EXPECT_EQ(DiamondResource::value(), diamonds + 300);
}

}  // namespace
}  // namespace game
