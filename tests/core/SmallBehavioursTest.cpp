/*
 * Covers four small components: a recorder of session results, a delayed callback, a timer that
 * switches its object off and an object that survives scene loads. Each is added to an inactive
 * object, given its fields and then activated, as activation starts its timing or its
 * registration. Time advances by frames of 1/120 s, so the tests can name the exact frame at which
 * something must happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "src/startup/AutoInactiveTimer.h"
#include "src/startup/DelayedInvoker.h"
#include "src/startup/PersistentObject.h"
#include "src/board/run/SessionRecorder.h"

namespace {

using engine::GameObject;

class SmallBehaviours : public engine::testing::EngineFixture {
protected:
    // The time scale is global to the engine. Resetting it here rather than at the end of a test
    // also covers a test that stops early.
    ~SmallBehaviours() override { engine::Time::setTimeScale(1); }

    template <class T>
    T* make(const std::string& name) {
        GameObject* go = GameObject::create(name);
        // The object is handed back still inactive, so the caller can set fields first and must
        // call setActive(true) itself.
        go->setActive(false);
        T* t = go->addComponent<T>();
        return t;
    }
};

TEST_F(SmallBehaviours, TheFirstRecorderKeepsTheRunsRecordUntilTheNextResult) {
    auto* first = make<game::SessionRecorder>("Recorder");
    first->gameObject()->setActive(true);
    // A second recorder neither replaces the first nor is destroyed, unlike the second
    // PersistentObject below.
    auto* later = make<game::SessionRecorder>("Recorder again");
    later->gameObject()->setActive(true);
    EXPECT_EQ(game::SessionRecorder::instance(), first);
    EXPECT_FALSE(later->isDestroyed());  // stays, unregistered

    EXPECT_EQ(first->lastGameResult(), game::GameResult::None);
    EXPECT_EQ(first->completedGameCount(), 0);
    EXPECT_EQ(first->lastSelectedPlayMode(), game::PlayMode::None);
    first->setLastGameResult(game::GameResult::Win);
    first->onCompletedGame();
    first->onCompletedGame();
    first->onGoHomeScreen();
    first->setLastPlayLevel(7);
    first->setPreserveGold(300);
    // Ten frames pass to show that the values are not cleared by updates; they change when a
    // setter is called.
    step(10);
    EXPECT_EQ(first->lastGameResult(), game::GameResult::Win);  // nothing resets it
    EXPECT_EQ(first->completedGameCount(), 2);
    EXPECT_EQ(first->goHomeScreenCount(), 1);
    EXPECT_EQ(first->lastPlayLevel(), 7);
    EXPECT_EQ(first->preserveGold(), 300);
    EXPECT_FLOAT_EQ(first->startTimeEnterMode(), 0);
    first->setLastGameResult(game::GameResult::Lose);
    EXPECT_EQ(first->lastGameResult(), game::GameResult::Lose);
}

TEST_F(SmallBehaviours, TheRecorderSavesAndRestoresTheTimeScale) {
    auto* recorder = make<game::SessionRecorder>("Recorder");
    recorder->gameObject()->setActive(true);
    // Restoring before anything was saved gives the normal pace, not a frozen game.
    engine::Time::setTimeScale(2);
    recorder->restoreSavedTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    engine::Time::setTimeScale(1.5f);
    // Stores the current scale of 1.5 before setting 0, so the restore returns to 1.5 and not to
    // the normal 1.
    recorder->saveTimeScaleNSetNewOne(0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    recorder->restoreSavedTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

TEST_F(SmallBehaviours, ADelayedInvokerFiresOnceDelayAfterItsLastActivation) {
    std::vector<std::string> calls;
    auto* invoker = make<game::DelayedInvoker>("Invoker");
    invoker->delay = 0.5f;
    // The empty entry in the middle must be skipped without stopping the list: the callback after
    // it still runs, in order.
    invoker->callback = {[&] { calls.push_back("first"); }, {}, [&] { calls.push_back("second"); }};
    GameObject* go = invoker->gameObject();
    go->setActive(true);
    step(30);  // 0.25 s
    go->setActive(false);
    go->setActive(true);
    // The delay of 0.5 s is 60 frames. The first wait would have ended at frame 60 from the first
    // activation, but 30 + 59 = 89 frames have passed with no call, so switching off cancelled it.
    // The 60th frame of the new wait fires.
    step(59);
    EXPECT_TRUE(calls.empty());  // the first wait was cancelled; the new one is not over yet
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Another second with the object still active brings no repeat.
    step(120);
    EXPECT_EQ(calls.size(), 2u);

    // Game time: a time scale of 0 holds the call back.
    calls.clear();
    go->setActive(false);
    go->setActive(true);
    engine::Time::setTimeScale(0);
    // These 120 frames add no game time, so the full 60 frames are still needed once the scale is
    // back at 1.
    step(120);
    EXPECT_TRUE(calls.empty());
    engine::Time::setTimeScale(1);
    step(60);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SmallBehaviours, AnAutoInactiveTimerSwitchesItsObjectOffAfterItsTime) {
    auto* timer = make<game::AutoInactiveTimer>("Toast");
    timer->time = 1;
    GameObject* go = timer->gameObject();
    go->setActive(true);
    // One second is 120 frames: still on after 119, off after one more.
    step(119);
    EXPECT_TRUE(go->activeSelf());
    step();
    EXPECT_FALSE(go->activeSelf());

    // Switched off early and on again: the time counts from the new activation.
    go->setActive(true);
    // If the first 60 frames counted, the object would go off 60 frames after being switched on
    // again; it has to last the full 120.
    step(60);
    go->setActive(false);
    go->setActive(true);
    step(119);
    EXPECT_TRUE(go->activeSelf());
    step();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SmallBehaviours, APersistentObjectSurvivesSceneSwitchesAndItsLaterCopiesGo) {
    engine::SceneManager::registerScene("Any", [](engine::Scene&) {});
    auto* first = make<game::PersistentObject>("Keep");
    // The flag has to be set before activation, when the object registers itself as the instance.
    first->isPersistence = true;
    first->gameObject()->setActive(true);
    engine::SceneManager::loadScene("Any");
    // The copy is made after the scene switch, as happens when a scene containing the same object
    // is loaded again. It is looked up after a frame, by when it must be gone, while the first
    // remains the instance.
    auto* copy = make<game::PersistentObject>("Keep copy");
    copy->isPersistence = true;
    copy->gameObject()->setActive(true);
    step();
    EXPECT_EQ(game::PersistentObject::instance(), first);
    EXPECT_FALSE(first->isDestroyed());
    EXPECT_EQ(GameObject::find("Keep copy"), nullptr);
}

}  // namespace
