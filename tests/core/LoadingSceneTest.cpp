#include "src/startup/LoadingScene.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "src/board/run/GameHelper.h"
#include "src/core/events/EventManager.h"
#include "src/data/settings/GameSettings.h"
#include "src/scenes/Scenes.h"
#include "src/board/tutorial/TutorialGameplay.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::LoadingScene;

class LoadingSceneTest : public coretest::DeviceFixture {
protected:
    LoadingSceneTest() {
        game::registerScenes();
        engine::Texts::load(engine::Texts::defaultFile());
        // Seen already: the first run's tutorial brings fades of its own into the tween counts below.
        engine::PlayerPrefs::setInt(std::string(game::TutorialGameplay::kResourceName), 1);
    }
    ~LoadingSceneTest() override { engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer); }

    // A loading screen built between frames, as its scene builder does; it starts in the first frame.
    LoadingScene* screen(int objects) {
        GameObject* canvas = GameObject::createUi("LoadingCanvas");
        canvas->addComponent<engine::Canvas>();
        auto* group = canvas->addComponent<engine::CanvasGroup>();
        GameObject* bar = GameObject::createUi("Bar", canvas->transform());
        auto* slider = bar->addComponent<engine::Slider>();
        GameObject* go = GameObject::create("Loading");
        go->setActive(false);
        auto* loading = go->addComponent<LoadingScene>();
        loading->rootCanvas = group;
        loading->loadingBar = slider;
        for (int i = 0; i < objects; ++i) {
            GameObject* o = GameObject::create("Object" + std::to_string(i));
            o->setActive(false);
            loading->objectsToLoad.emplace_back(o);
        }
        go->setActive(true);
        slider->setValue(0.5f);  // the screen sets it to 0 when it starts
        return loading;
    }
    static float bar(LoadingScene* s) { return s->loadingBar->value(); }
    static std::string activeScene() { return engine::SceneManager::getActiveScene()->name(); }

    // Countdown frames until the time left drops below 0, in the frame time's single precision.
    static int countdownFrames() {
        const float dt = static_cast<float>(kFrame);
        float left = LoadingScene::getLoadingTime();
        int frames = 0;
        do {
            left -= dt;
            ++frames;
        } while (!(left < 0));
        return frames;
    }
};

TEST_F(LoadingSceneTest, WithoutObjectsTheBarFillsFromTheSecondFrameAndTheFirstLaunchEntersStageOne) {
    ASSERT_FALSE(game::GameSettings::hasPresentedTutorial());
    LoadingScene* s = screen(0);
    const Ref<LoadingScene> ref(s);
    step();  // frame 1: starts; the countdown waits a frame
    EXPECT_FLOAT_EQ(bar(s), 0);
    step();  // frame 2: first countdown step
    EXPECT_NEAR(bar(s), 1.0f / 120 / 5, 1e-6);
    const int n = countdownFrames();
    EXPECT_EQ(n, 600);  // in single precision the 600th step of 1/120 s goes below 0
    step(59);
    EXPECT_NEAR(bar(s), 0.1f, 1e-5);
    step(n - 61);  // the frame before entry
    EXPECT_LT(bar(s), 1.0f);
    EXPECT_GT(bar(s), 0.99f);
    EXPECT_FALSE(game::GameSettings::hasPresentedTutorial());
    step();  // time is up: the bar is full and the game is entered
    EXPECT_FLOAT_EQ(bar(s), 1);
    EXPECT_TRUE(game::GameSettings::hasPresentedTutorial());
    EXPECT_EQ(game::GameHelper::stageId(), 1);
    EXPECT_EQ(activeScene(), "Untitled");
    step();  // the load asked for is done at the start of the next frame
    EXPECT_EQ(activeScene(), "GamePlay");
    EXPECT_FALSE(ref);  // its scene was replaced
}

TEST_F(LoadingSceneTest, OnIosTheCountdownLastsTenSeconds) {
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_FLOAT_EQ(LoadingScene::getLoadingTime(), 10.0f);
    const int n = countdownFrames();
    EXPECT_EQ(n, 1201);  // single precision again: one frame past the 1200 of 10 s
    LoadingScene* s = screen(0);
    step(2);  // the start, then the first countdown frame
    EXPECT_NEAR(bar(s), 1.0f / 1200, 1e-6);
    step(n - 2);  // the frame before entry
    EXPECT_LT(bar(s), 1.0f);
    EXPECT_FALSE(game::GameSettings::hasPresentedTutorial());
    step();
    EXPECT_FLOAT_EQ(bar(s), 1);
    EXPECT_TRUE(game::GameSettings::hasPresentedTutorial());
}

TEST_F(LoadingSceneTest, ObjectsAreSwitchedOnOneEveryTenthOfASecondBeforeTheCountdown) {
    LoadingScene* s = screen(3);
    step();
    EXPECT_TRUE(s->objectsToLoad[0]->activeSelf());
    EXPECT_FALSE(s->objectsToLoad[1]->activeSelf());
    step(11);
    EXPECT_FALSE(s->objectsToLoad[1]->activeSelf());
    step();  // 0.1 s = 12 frames
    EXPECT_TRUE(s->objectsToLoad[1]->activeSelf());
    EXPECT_FALSE(s->objectsToLoad[2]->activeSelf());
    step(12);
    EXPECT_TRUE(s->objectsToLoad[2]->activeSelf());
    step(12);  // the last object's 0.1 s: the countdown is set up and waits a frame
    EXPECT_FLOAT_EQ(bar(s), 0);
    step();
    EXPECT_NEAR(bar(s), 1.0f / 600, 1e-6);
}

TEST_F(LoadingSceneTest, TheStoreItemsEventEndsTheCountdownAtItsFirstFrameWithAFullBar) {
    LoadingScene* s = screen(2);
    step();
    game::EventManager::TriggerEvent(game::IapItemLoadedEvent{});
    EXPECT_TRUE(s->isIapLoaded);
    EXPECT_FALSE(s->objectsToLoad[1]->activeSelf());
    step(12);
    EXPECT_TRUE(s->objectsToLoad[1]->activeSelf());  // every object is still switched on
    step(12);
    EXPECT_FLOAT_EQ(bar(s), 0);
    EXPECT_FALSE(game::GameSettings::hasPresentedTutorial());
    step();  // the first countdown frame
    EXPECT_FLOAT_EQ(bar(s), 1);
    EXPECT_TRUE(game::GameSettings::hasPresentedTutorial());
}

TEST_F(LoadingSceneTest, LaterLaunchesEnterTheLobbyAndTheCanvasFadesOutAndGoes) {
    screen(0)->isIapLoaded = true;
    step(3);
    ASSERT_EQ(activeScene(), "GamePlay");  // the first launch
    game::GameHelper::setStageId(0);

    LoadingScene* s = screen(0);  // launched again
    const Ref<engine::CanvasGroup> canvas = s->rootCanvas;
    EXPECT_EQ(canvas->gameObject()->scene(), engine::SceneManager::persistentScene());
    s->isIapLoaded = true;
    step(3);
    EXPECT_EQ(activeScene(), "Lobby");
    EXPECT_EQ(game::GameHelper::stageId(), 0);
    ASSERT_TRUE(canvas);  // it covers the new scene, then fades over 0.3 s
    EXPECT_FLOAT_EQ(canvas->alpha(), 1.0f);
    step();
    EXPECT_LT(canvas->alpha(), 1.0f);
    stepSeconds(0.31);
    EXPECT_FALSE(canvas);
}

TEST_F(LoadingSceneTest, TheFirstLaunchFadeIsReplacedByTheClosingFadeNotRunBesideIt) {
    LoadingScene* s = screen(0);
    const Ref<engine::CanvasGroup> canvas = s->rootCanvas;
    s->isIapLoaded = true;
    step(2);  // entered: the 0.5 s fade runs
    ASSERT_TRUE(canvas);
    EXPECT_EQ(engine::Tweens::activeCount(), 1);
    step();  // the scene is replaced: the 0.3 s fade takes over
    EXPECT_EQ(engine::Tweens::activeCount(), 1);
    stepSeconds(0.31);
    EXPECT_FALSE(canvas);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
}

TEST_F(LoadingSceneTest, ConsentIsStoredAndSavedAtOnce) {
    LoadingScene* s = screen(0);
    s->consentAgreed();
    EXPECT_EQ(engine::PlayerPrefs::getInt(std::string(LoadingScene::kConsentKey), -1), 1);
    s->consentDenied();
    EXPECT_EQ(engine::PlayerPrefs::getInt(std::string(LoadingScene::kConsentKey), -1), 0);
}

}  // namespace
