// The lobby's stage entrances (stage window, travel map, play modes, story), the play-mode window's locked
// entries and the stage window's tab for playing together.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "src/board/run/PlayMode.h"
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
        engine::GameObject* window = find(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->activeInHierarchy());
        pressKey(engine::KeyCode::Escape);
        stepSeconds(0.8);
        EXPECT_EQ(window->activeInHierarchy(), !c.backCloses);
        if (!c.backCloses) window->getComponent<Popup>()->closeWithoutAnimation();
        step(2);
    }
}

TEST_F(StageEntrances, ThePlayModesShowLockedAndATapRunsOnlyAnActionSetForIt) {
    PopupSelectPlayMode* popup = PopupSelectPlayMode::show();
    step(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupSelectPlayMode::instance(), popup);
    for (PlayMode mode : {PlayMode::Stage, PlayMode::Dungeon, PlayMode::MagicTower}) {
        const std::string name = "PlayMode" + enumName(mode);
        SCOPED_TRACE(name);
        engine::GameObject* go = find(name);
        ASSERT_NE(go, nullptr);
        auto* entry = go->getComponent<ILvSelectPlayMode>();
        EXPECT_EQ(entry->playMode, mode);
        EXPECT_FALSE(entry->nodeUnLockPlayMode->isPositive());
        EXPECT_EQ(go->transform()->find("Name")->gameObject()->getComponent<engine::Text>()->text(), engine::Texts::get("playMode." + enumName(mode)));
        EXPECT_TRUE(tap(name));  // nothing set: nothing happens
        int runs = 0;
        entry->setCallBack([&runs] { ++runs; });
        EXPECT_TRUE(tap(name));
        EXPECT_EQ(runs, 1);
    }
    auto* level = find("ItemSelectLevel")->getComponent<ItemSelectLevel>();
    EXPECT_TRUE(level->buttonLock->gameObject()->activeSelf());
    EXPECT_FALSE(level->buttonNow->gameObject()->activeSelf());
    EXPECT_FALSE(level->buttonClear->gameObject()->activeSelf());
    EXPECT_TRUE(tap("ButtonLock"));
    EXPECT_TRUE(shown<PopupSelectPlayMode>());
    ASSERT_TRUE(tap("ButtonClosePlayMode"));
    stepSeconds(0.8);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
}

TEST_F(StageEntrances, TheTogetherTabShowsItsNoticeAndTheStageResourceBar) {
    PopupSelectStageV2* popup = PopupSelectStageV2::show();
    step(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(tap("Tab2Negative"));
    step();
    EXPECT_TRUE(popup->panelSelectMultiplayer->activeSelf());
    EXPECT_FALSE(popup->panelSelectStage->gameObject()->activeSelf());
    EXPECT_FALSE(popup->panelSelectDungeon->activeSelf());
    EXPECT_TRUE(popup->hudStage->activeSelf());
    engine::Transform* notice = popup->panelSelectMultiplayer->transform()->find("Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->gameObject()->getComponent<engine::Text>()->text(), engine::Texts::get("stage.multiplayer.notice"));
}

}  // namespace
}  // namespace game
