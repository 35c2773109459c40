// The run's settings window: its switches, the run standing still while it is open, and the way out.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/settings/GameSettings.h"
#include "src/lobby/settings/PopupSetting.h"
#include "src/lobby/settings/PopupSettingInGame.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/popups/Dialog.h"
#include "tests/ui/PopupFixture.h"

namespace game {
namespace {

// Opens the settings windows through the global canvas and checks their effects outside the
// window: stored settings, music volume, clipboard and the run's pause state. Tests open a window,
// wait for its animation, call its click handlers as the buttons would, and read the result. Some
// use a bare run or sound manager built by hand, while the menu button test loads the real scene.
// Pausing is tied to the window's life: the run is paused while it is open and goes on after it
// has closed.
class SettingInGameTest : public testing::PopupFixture {
protected:
    // The object is inactive while it is filled, so the run does not start before it has its
    // player and its dice setting. The wait lets its start finish, so that callers find it
    // unpaused.
    GcQuorl* startRun() {
        engine::GameObject* go = engine::GameObject::create("Run");
        go->setActive(false);
        auto* run = go->addComponent<GcQuorl>();
        run->mainPlayer = go->addComponent<Player>();
        run->hasSceneRollingDice = false;
        go->setActive(true);
        stepSeconds(1.2);
        return run;
    }
    // Returns null if the canvas gives no such popup.
    PopupSettingInGame* open() {
        auto* popup = dynamic_cast<PopupSettingInGame*>(global->showPopupSettingInGame());
        stepSeconds(0.4);
        return popup;
    }
};

// Both settings windows: each switch turns its setting and its look, back and forth.
template <class P>
void walkSwitches(P* popup) {
    // Member pointers let one table serve both windows, as they share these handler and node
    // names. The rows expect all four settings to be on at the start and put them back on.
    const struct {
        const char* name;
        void (P::*click)();
        engine::Ref<ItemNode> P::*node;
        bool (*isOn)();
    } rows[] = {
        {"music", &P::onClickButtonMusic, &P::nodeMusic, [] { return GameSettings::music() > 0; }},
        {"sound", &P::onClickButtonSound, &P::nodeSound, [] { return GameSettings::soundFx() > 0; }},
        {"vibration", &P::onClickButtonVibration, &P::nodeVibration, [] { return GameSettings::isVibrationEnabled(); }},
        {"notification", &P::onClickButtonNotification, &P::nodeNotification, [] { return GameSettings::isNotificationsEnabled(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ItemNode* node = (popup->*row.node).get();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(row.isOn());
        EXPECT_TRUE(node->isPositive());
        (popup->*row.click)();
        EXPECT_FALSE(row.isOn());
        EXPECT_FALSE(node->isPositive());
        (popup->*row.click)();
        EXPECT_TRUE(row.isOn());
        EXPECT_TRUE(node->isPositive());
    }
    // A volume that is neither off nor full turns off.
    GameSettings::setSoundFxVolume(0.4f);
    // Anything above 0 counts as on, so a click at 0.4 goes to 0 and not up to 1. The sound is
    // left off when the helper returns.
    popup->onClickButtonSound();
    EXPECT_EQ(GameSettings::soundFx(), 0.0f);
}

TEST_F(SettingInGameTest, EachSwitchTurnsItsSettingAndItsLook) {
    PopupSettingInGame* popup = open();
    ASSERT_NE(popup, nullptr);
    walkSwitches(popup);
    auto* lobby = dynamic_cast<PopupSetting*>(global->showPopupSetting());
    ASSERT_NE(lobby, nullptr);
    stepSeconds(0.4);
    // The first walk ended with the sound off, and the lobby window was opened in that state. The
    // setting is turned on again and the window redrawn, or the sound row would fail its first
    // check.
    GameSettings::setSoundFxVolume(1);
    lobby->updateUi();
    walkSwitches(lobby);
}

TEST_F(SettingInGameTest, TheLobbyWindowShowsTheIdAndCopiesIt) {
    auto* popup = dynamic_cast<PopupSetting*>(global->showPopupSetting());
    ASSERT_NE(popup, nullptr);
    stepSeconds(0.4);
    const std::string id = std::to_string(GameSettings::uuid());
    EXPECT_EQ(popup->textUserId->text(), id);
    popup->onClickButtonCopyUserId();
    EXPECT_EQ(engine::Clipboard::getText(), id);
    // Quitting asks first; only the right button quits.
    popup->onClickButtonExit();
    stepSeconds(0.4);
    ASSERT_TRUE(global->isAlreadyShown<Dialog>(CanvasGlobal::kDialogTwoButtonId));
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(SettingInGameTest, TheMusicSwitchIsHeardAtOnce) {
    engine::GameObject* go = engine::GameObject::create("SoundManager");
    auto* manager = go->addComponent<SoundManager>();
    manager->musicSource = engine::GameObject::create("Music", go->transform())->addComponent<engine::AudioSource>();
    manager->musicSource->playOnAwake = false;
    step();
    manager->playMusic(engine::AudioClip::create("song", 30), 1, false);
    step();
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 1);
    PopupSettingInGame* popup = open();
    // No frame is stepped between the click and the check, so the switch has to change the playing
    // source's volume directly.
    popup->onClickButtonMusic();
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 0);
    popup->onClickButtonMusic();
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 1);
}

TEST_F(SettingInGameTest, TheRunStandsStillWhileItIsOpen) {
    GcQuorl* run = startRun();
    ASSERT_FALSE(run->isPaused());
    PopupSettingInGame* popup = open();
    EXPECT_TRUE(run->isPaused());
    popup->Close();
    stepSeconds(0.5);
    EXPECT_FALSE(run->isPaused());
}

TEST_F(SettingInGameTest, TheBoardsMenuButtonQueuesItWithTheRunStandingStill) {
    engine::SceneManager::loadScene("GamePlay");
    stepSeconds(1.5);
    claimStartHeroes();
    GcQuorl* run = GcQuorl::instance();
    ASSERT_NE(run, nullptr);
    ASSERT_FALSE(run->isPaused());
    engine::GameObject* menu = engine::GameObject::find("ButtonMenu");
    ASSERT_NE(menu, nullptr);
    // Goes through the real button's click event, so the scene's own wiring is tested as well as
    // the popup.
    menu->getComponent<engine::Button>()->onClick.invoke();
    stepSeconds(0.4);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->isAlreadyShown<PopupSettingInGame>());
    EXPECT_TRUE(run->isPaused());
    canvas->hidePopup<PopupSettingInGame>();
    stepSeconds(0.5);
    EXPECT_FALSE(run->isPaused());
}

TEST_F(SettingInGameTest, LeavingAsksFirstAndClosingTheQuestionClosesTheWindow) {
    PopupSettingInGame* popup = open();
    // The window may be destroyed by the end of this test. A Ref can be tested for that, whereas
    // the raw pointer would dangle.
    engine::Ref<PopupSettingInGame> self(popup);
    popup->onClickButtonQuit();
    stepSeconds(0.4);
    ASSERT_TRUE(global->isAlreadyShown<Dialog>(CanvasGlobal::kDialogTwoButtonId));
    // While the question is open, the settings window stays active beneath it.
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    global->hidePopup<Dialog>(CanvasGlobal::kDialogTwoButtonId);  // neither button: the question is closed
    stepSeconds(1);
    // Either outcome counts as closed: the object is destroyed, or it still exists but is
    // inactive. The first half must come first, as it guards the access in the second.
    EXPECT_TRUE(!self || !self->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace game
