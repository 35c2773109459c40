// The life-cycle, frame and world rules that hold across hooks, builders, scene loads and engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/resources/Template.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the hooks and the routines, so that the order between the two can be checked in one
// list.
std::vector<std::string> gLog;

// Writes each hook to the log before calling the test's own function for it, so whatever that
// function causes is logged after the hook itself. An empty function is skipped. To have onAwake
// take part, a test must assign it before the object is first activated.
class Hooks : public Behaviour {
public:
    std::function<void(Hooks&)> onAwake, onUpdated, onDestroyed;

    void awake() override {
        rec("awake");
        if (onAwake) onAwake(*this);
    }
    void onEnable() override { rec("onEnable"); }
    void update() override {
        rec("update");
        if (onUpdated) onUpdated(*this);
    }
    void onDisable() override { rec("onDisable"); }
    void onDestroy() override {
        rec("onDestroy");
        if (onDestroyed) onDestroyed(*this);
    }

private:
    void rec(const char* hook) { gLog.push_back(name() + "." + hook); }
};

// The name is taken by value because a coroutine keeps its parameters in its own frame. A
// reference to the caller's temporary would dangle once the routine resumes in a later frame.
Routine logSteps(std::string who) {
    gLog.push_back(who + ".step1");
    co_await nextFrame();
    gLog.push_back(who + ".step2");
}

class WorldPromises : public engine::testing::EngineFixture {
protected:
    WorldPromises() { gLog.clear(); }
    // Hands over the lines so far and leaves the log empty, so each check sees only what happened
    // since the one before.
    std::vector<std::string> take() { return std::exchange(gLog, {}); }
    bool logged(const std::string& line) { return std::find(gLog.begin(), gLog.end(), line) != gLog.end(); }
};

using Log = std::vector<std::string>;

TEST_F(WorldPromises, ARoutineStartedInAwakeRunsItsFirstStepInsideTheCall) {
    GameObject* go = GameObject::create("c");
    // While the object is inactive, adding the component does not wake it. That leaves time to
    // assign onAwake before setActive(true) runs it.
    go->setActive(false);
    go->addComponent<Hooks>()->onAwake = [](Hooks& self) { self.startRoutine(logSteps("c")); };
    go->setActive(true);
    // The step1 line sits between the two hooks: startRoutine runs the body up to its first
    // co_await before it returns, and awake finishes before onEnable begins.
    EXPECT_EQ(take(), (Log{"c.awake", "c.step1", "c.onEnable"}));
    step();
    EXPECT_TRUE(logged("c.step2"));
}

TEST_F(WorldPromises, AwakeBelongsToTheObjectsFirstActivationOnEnableWaitsForTheComponent) {
    GameObject* go = GameObject::create("a");
    go->setActive(false);
    auto* h = go->addComponent<Hooks>();
    // Awake depends on the object alone, so it still runs for a disabled component. The onEnable
    // and update hooks do not.
    h->setEnabled(false);
    go->setActive(true);
    EXPECT_EQ(take(), (Log{"a.awake"}));
    step();
    EXPECT_EQ(take(), Log{});
    h->setEnabled(true);
    EXPECT_EQ(take(), (Log{"a.onEnable"}));
    // An enabled component that awake switches off gets no onEnable, and its routines stop.
    GameObject* b = GameObject::create("b");
    b->setActive(false);
    auto* hb = b->addComponent<Hooks>();
    hb->onAwake = [](Hooks& self) {
        self.startRoutine(logSteps("b"));
        self.setEnabled(false);
    };
    take();
    b->setActive(true);
    step(2);
    // The component on "a" was enabled above and goes on updating during these steps, so its lines
    // are dropped to leave those of "b".
    std::erase_if(gLog, [](const std::string& line) { return line.rfind("a.", 0) == 0; });
    // Neither b.onEnable nor b.step2 appears: the routine got as far as its first wait and was
    // stopped when awake switched the component off.
    EXPECT_EQ(take(), (Log{"b.awake", "b.step1"}));
}

TEST_F(WorldPromises, ABuilderThatSwitchesAnExistingObjectRunsItsHooksAtOnce) {
    GameObject* existing = GameObject::create("old");
    existing->addComponent<Hooks>();
    GameObject* sleeper = GameObject::create("sleeper");
    sleeper->setActive(false);
    sleeper->addComponent<Hooks>();
    take();
    // Only objects made by the builder have their hooks held back until it returns. The check
    // inside the builder sees the hooks of the two older objects and nothing from "made", whose
    // awake and onEnable show up after the call.
    Object::instantiate([&]() -> GameObject* {
        existing->setActive(false);
        sleeper->setActive(true);
        GameObject* made = GameObject::create("made");
        made->addComponent<Hooks>();
        EXPECT_EQ(take(), (Log{"old.onDisable", "sleeper.awake", "sleeper.onEnable"}));
        return made;
    });
    EXPECT_EQ(take(), (Log{"made.awake", "made.onEnable"}));
    step();
    EXPECT_FALSE(logged("old.update"));
}

TEST_F(WorldPromises, AnObjectMadeInOnDestroyDuringASingleLoadLandsInTheNewScene) {
    SceneManager::registerScene("First", [](Scene&) {
        // The new object is made while its maker's scene is being torn down. If it were put in
        // that scene it would go down with it, so it has to land in the one being loaded.
        GameObject::create("leaving")->addComponent<Hooks>()->onDestroyed = [](Hooks&) {
            GameObject::create("orphan")->addComponent<Hooks>();
        };
    });
    SceneManager::registerScene("Second", [](Scene&) { GameObject::create("arrived"); });
    SceneManager::loadScene("First");
    step();
    SceneManager::loadScene("Second");
    ASSERT_NE(find("orphan"), nullptr);
    EXPECT_EQ(find("orphan")->scene(), SceneManager::getActiveScene());
    // Drops the lines logged during the load, so the update found below comes from a later frame.
    take();
    step();
    step();
    EXPECT_TRUE(logged("orphan.update"));
}

TEST_F(WorldPromises, ALoadAskedForInAFrameExistsInTheNextWhicheverFormIsUsed) {
    SceneManager::registerScene("Target", [](Scene&) { GameObject::create("there"); });
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        SceneManager::registerScene("Start", [async](Scene&) {
            GameObject::create("asker")->addComponent<Hooks>()->onUpdated = [async](Hooks& self) {
                self.onUpdated = nullptr;
                if (async)
                    SceneManager::loadSceneAsync("Target");
                else
                    SceneManager::loadScene("Target");
                // Even the plain form waits when it is called from inside a frame, so the target's
                // objects cannot be found yet.
                EXPECT_EQ(GameObject::find("there"), nullptr);
            };
        });
        // This call comes from outside a frame, so the scene is there at once and its asker can
        // update in the very next step.
        SceneManager::loadScene("Start");
        step();  // frame n: the asker starts and asks
        EXPECT_EQ(find("there"), nullptr);
        EXPECT_NE(find("asker"), nullptr);
        step();  // frame n + 1
        EXPECT_NE(find("there"), nullptr);
        EXPECT_EQ(find("asker"), nullptr);
    }
}

TEST_F(WorldPromises, AnEmptyIntRangeStillTakesItsDraw) {
    Random::initState(7);
    // The range holds no choice, yet it must use up one number. With the same seed, one plain draw
    // then leads to the same next value; if the empty range skipped its draw, afterEmpty would be
    // the first number of the sequence instead of the second.
    Random::range(3, 3);
    std::uint32_t afterEmpty = Random::nextUInt();
    Random::initState(7);
    Random::nextUInt();
    EXPECT_EQ(Random::nextUInt(), afterEmpty);
}

TEST_F(WorldPromises, ShutdownRunsTheDestroyHooksWhileTheStoreIsStillOpen) {
    GameObject::create("saver")->addComponent<Hooks>()->onDestroyed = [](Hooks&) {
        PlayerPrefs::setInt("quitValue", 42);
    };
    engine().shutdown();
    // The value is readable only if the hook ran during shutdown and its write still reached the
    // store.
    EXPECT_EQ(PlayerPrefs::getInt("quitValue", 0), 42);
    engine().shutdown();  // once only
}

// Two engines made in turn share none of the engine's registries or pending work.
TEST(TwoEngines, ASecondWorldStartsEmpty) {
    // This test has no fixture, so it opens the store itself before the first engine and closes it
    // at the end.
    PlayerPrefs::openInMemory();
    int ran = 0;
    std::uint64_t firstWorld = 0;
    {
        // The inner block ends the first engine before the second is made, so the two never exist
        // together.
        Engine first(std::make_unique<HeadlessBackend>());
        firstWorld = first.worldId();
        SceneManager::registerScene("OnlyInFirst", [](Scene&) {});
        Templates::add("OnlyInFirst", [] { return GameObject::create("t"); });
        GameObject::create("leftover");
        // The first engine is never stepped, so this work is still pending when it goes. Were it
        // carried over, the step of the second engine would raise ran to 1.
        MainThreadDispatcher::post([&] { ++ran; });
    }
    Engine second(std::make_unique<HeadlessBackend>());
    EXPECT_NE(second.worldId(), firstWorld);
    EXPECT_FALSE(SceneManager::isRegistered("OnlyInFirst"));
    EXPECT_EQ(Templates::find("OnlyInFirst"), nullptr);
    EXPECT_EQ(GameObject::find("leftover"), nullptr);
    second.step(1.0 / 120.0);
    EXPECT_EQ(ran, 0);
    PlayerPrefs::close();
}

}  // namespace
