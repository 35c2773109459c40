/*
 * Runs the start-up object frame by frame and checks what happens in which frame: modules
 * initialise on activation, finish one frame later, and queued callbacks run in the frame after
 * that, with the service steps spread over the last two. Test modules and service steps write to
 * one timeline, each line marked with the fixture's frame number, so a wrong order shows up as a
 * plain text difference. Further tests cover modules, callbacks and steps that throw, a second
 * start-up object and the real module list.
 */
#include "src/startup/InitScript.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "src/core/services/StartupState.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/GoldenKeyResource.h"
#include "src/data/resources/MagicRuneResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/resources/TimeRuneResource.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/stages/StageHelper.h"
#include "src/shop/ads/AdManager.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::GameObject;
using game::InitScript;

class InitScriptTest : public coretest::DeviceFixture {
protected:
    // Reports its calls to the fixture that owns it. The call is recorded before any throw, so the
    // timeline shows that a failing module was reached.
    struct Module : game::IHelperInit {
        Module(InitScriptTest* test, std::string name) : test(test), name(std::move(name)) {}
        void init() override {
            test->record("init " + name);
            if (throwInInit) throw std::runtime_error(name + " cannot load");
            // Writes a line only when something is wrong, so a test can check that it never
            // appears.
            if (!game::UserAccount::mainUser()) test->record("main user missing");
        }
        void lateInit() override {
            test->record("lateInit " + name);
            if (throwInLateInit) throw std::runtime_error(name + " cannot finish");
        }
        InitScriptTest* test;
        std::string name;
        bool throwInInit = false;
        bool throwInLateInit = false;
    };

    InitScriptTest() : a(this, "A"), b(this, "B"), c(this, "C") {}

    // The frame number is the fixture's own count, which stepFrame raises and a direct call of
    // step does not. Tests that use step(2) therefore see frame 0 on all their lines.
    void record(std::string line) { timeline.push_back("frame " + std::to_string(frame) + ": " + std::move(line)); }
    void stepFrame() {
        // Raised before the step, so that lines written during the step carry the new number.
        ++frame;
        step();
    }
    // A start-up object, activated between frames like the first scene's.
    InitScript* startUp(std::optional<std::vector<InitScript::ServiceStep>> steps = {}, const char* name = "Init") {
        // No value means the two recording steps. An empty list is a different thing: start-up
        // with no service steps at all.
        if (!steps) steps = std::vector<InitScript::ServiceStep>{[this] { record("service 1"); }, [this] { record("service 2"); }};
        GameObject* go = GameObject::create(name);
        // Kept inactive while the component is added, so start-up begins with setActive(true)
        // below. The modules' init runs inside that call, before any frame has passed.
        go->setActive(false);
        auto* script = go->addComponent<InitScript>(std::vector<game::IHelperInit*>{&a, &b, &c}, std::move(steps));
        go->setActive(true);
        engine::Debug::setEnabled(false);  // start-up turns the log output on; the fixture collects it
        return script;
    }

    int frame = 0;
    std::vector<std::string> timeline;
    Module a, b, c;
};

TEST_F(InitScriptTest, BringsTheGameUpOverThreeFrames) {
    InitScript* script = startUp();
    script->waitForInitializationComplete([this] { record("queued 1"); });
    // An empty callback is accepted and dropped: the timeline shows queued 1 and queued 2 with
    // nothing between them.
    script->waitForInitializationComplete({});
    script->waitForInitializationComplete([this] { record("queued 2"); });
    EXPECT_EQ(InitScript::instance(), script);
    EXPECT_FALSE(script->isInitializationComplete());
    EXPECT_EQ(engine::SceneManager::persistentScene(), script->gameObject()->scene());
    stepFrame();
    stepFrame();
    EXPECT_TRUE(script->isInitializationComplete());
    // In frame 2 the queued callbacks come before the second service step, so completion does not
    // wait for all the steps to finish.
    const std::vector<std::string> expected{
        "frame 0: init A",      "frame 0: init B",      "frame 0: init C",      "frame 1: lateInit A",
        "frame 1: lateInit B",  "frame 1: lateInit C",  "frame 1: service 1",   "frame 2: queued 1",
        "frame 2: queued 2",    "frame 2: service 2",
    };
    EXPECT_EQ(timeline, expected);
    stepFrame();
    // Once start-up is complete nothing is queued: the callback runs inside this call, as no step
    // lies between it and the check.
    script->waitForInitializationComplete([this] { record("after completion"); });
    EXPECT_EQ(timeline.back(), "frame 3: after completion");
    script->waitForInitializationComplete({});
    // One line more than before, from the callback above; the empty one added nothing and did not
    // fail.
    EXPECT_EQ(timeline.size(), expected.size() + 1);
}

TEST_F(InitScriptTest, AppliesThePlatformSettingsAndRunsTheServicesInOrder) {
    engine::Screen::setSize(1080, 2400);
    InitScript* script = startUp();
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    EXPECT_FALSE(engine::Application::multiTouchEnabled());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::Tweens::tweenCapacity(), 1000);
    EXPECT_EQ(engine::Tweens::sequenceCapacity(), 200);
    EXPECT_EQ(game::Device::screenOrientation(), engine::ScreenOrientation::Portrait);
    EXPECT_NEAR(game::Device::matchedHeightWidth(), 864, 1e-3);
    // The settings, stamina, battle pass and main user come before the first listed module.
    EXPECT_NE(game::UserAccount::mainUser(), nullptr);
    // Each module's init would have written this line if the main user had not been there yet.
    for (const std::string& line : timeline) EXPECT_EQ(line.find("main user missing"), std::string::npos);
    (void)script;
}

TEST_F(InitScriptTest, TheAdManagerStartsOneFrameLaterAndInitialisesAfterATenthOfASecond) {
    startUp();
    bool existedAtFrame0 = false;
    // Looks through the root objects by name, because the manager must not exist yet right after
    // activation.
    for (engine::Object* object : engine::SceneManager::persistentScene()->rootGameObjects())
        existedAtFrame0 |= static_cast<GameObject*>(object)->name() == "AdManager";
    EXPECT_FALSE(existedAtFrame0);
    stepFrame();
    ASSERT_NE(engine::GameObject::find("AdManager"), nullptr);
    game::AdManager* ads = game::AdManager::instance();
    EXPECT_FALSE(ads->isInitialized());
    // Slightly more than the tenth of a second, so the delay has surely run out.
    stepSeconds(0.11);
    EXPECT_TRUE(ads->isInitialized());
}

TEST_F(InitScriptTest, AThrowingModuleIsLoggedAndStartUpStillCompletes) {
    // The two failures fall in different phases, so all three modules must still go through both:
    // six lines, with none cut short by the module before it.
    b.throwInInit = true;
    c.throwInLateInit = true;
    InitScript* script = startUp();
    bool ran = false;
    script->waitForInitializationComplete([] { throw std::runtime_error("a lobby set-up fails"); });
    script->waitForInitializationComplete([&] { ran = true; });
    step(2);
    EXPECT_TRUE(script->isInitializationComplete());
    EXPECT_TRUE(ran);
    const std::vector<std::string> modules(timeline.begin(), timeline.begin() + 6);
    EXPECT_EQ(modules, (std::vector<std::string>{"frame 0: init A", "frame 0: init B", "frame 0: init C",
                                                 "frame 0: lateInit A", "frame 0: lateInit B", "frame 0: lateInit C"}));
    // One for B's init, one for C's lateInit and one for the first queued callback. The second
    // callback runs all the same.
    EXPECT_EQ(count(engine::LogType::Exception), 3);
    EXPECT_TRUE(logged("B cannot load"));
    EXPECT_TRUE(logged("C cannot finish"));
    // The log names the failing phase and the module's place in the list, counted from one: B is
    // the second.
    EXPECT_TRUE(logged("init of module 2"));
}

TEST_F(InitScriptTest, AThrowingServiceStepIsLoggedAndTheNextRunsAFrameLater) {
    startUp(std::vector<InitScript::ServiceStep>{[] { throw std::runtime_error("remote storage down"); },
                                                  [this] { record("service 2"); }});
    stepFrame();
    EXPECT_EQ(count(engine::LogType::Exception), 1);
    EXPECT_TRUE(logged("remote storage down"));
    // A failing step still uses up its frame, so the next one does not move forward into frame 1.
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "frame 1: service 2"), 0);
    stepFrame();
    EXPECT_EQ(timeline.back(), "frame 2: service 2");
}

TEST_F(InitScriptTest, AQueuedCallbackThatWaitsAgainRunsItsOwnAtOnce) {
    InitScript* script = startUp();
    // Start-up already counts as complete while the queue is being worked off, so the inner
    // callback runs at once, ahead of the second one that was queued long before it.
    script->waitForInitializationComplete([&] {
        record("outer");
        script->waitForInitializationComplete([&] { record("nested"); });
    });
    script->waitForInitializationComplete([&] { record("second"); });
    step(2);
    std::vector<std::string> callbacks;
    // Keeps just the callbacks' lines. The shortened "nit " matches both init and lateInit.
    for (const std::string& line : timeline)
        if (line.find("service") == std::string::npos && line.find("nit ") == std::string::npos) callbacks.push_back(line);
    EXPECT_EQ(callbacks, (std::vector<std::string>{"frame 0: outer", "frame 0: nested", "frame 0: second"}));
}

TEST_F(InitScriptTest, ASecondStartUpObjectRemovesItselfAndLeavesTheFirstAlone) {
    InitScript* first = startUp();
    bool ran = false;
    first->waitForInitializationComplete([&] { ran = true; });
    // Emptied so that any line from the second object would show, since both objects are given the
    // same three modules.
    timeline.clear();
    InitScript* second = startUp({}, "Init again");
    // Destroyed during its own activation but not yet freed, so the pointer can still be read
    // before the next step.
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_TRUE(timeline.empty());
    EXPECT_EQ(InitScript::instance(), first);
    // The queue of the first object must have survived the second one's attempt.
    step(2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(engine::GameObject::find("Init again"), nullptr);
}

// Helpers below start-up find it through the start-up state: the same object, and none once it is gone.
TEST_F(InitScriptTest, TheLevelsBelowSeeTheStartUpObjectWhileItLives) {
    EXPECT_EQ(game::StartupState::instance(), nullptr);
    InitScript* script = startUp();
    EXPECT_EQ(game::StartupState::instance(), script);
    startUp({}, "Init again");
    EXPECT_EQ(game::StartupState::instance(), script);
    engine::Object::destroy(script->gameObject());
    // The lookup gives none as soon as the object is marked destroyed, without waiting for a step.
    EXPECT_EQ(game::StartupState::instance(), nullptr);
    EXPECT_EQ(InitScript::instance(), nullptr);
}

TEST_F(InitScriptTest, TheModuleListHoldsTheCountableResourcesInStartUpOrder) {
    GameObject* go = GameObject::create("Init");
    go->setActive(false);
    // Created without arguments, so it uses its built-in modules. The object is still inactive,
    // and the list is read before any of them has run.
    auto* script = go->addComponent<InitScript>();
    // Compares addresses in order, so adding, dropping or moving a module in start-up has to be
    // repeated here.
    const std::vector<game::IHelperInit*> expected{
        &game::DiamondResource::instance(),
        &game::GoldResource::instance(),
        &game::FreeAdTicketResource::instance(),
        &game::GoldenKeyResource::instance(),
        &game::MagicRuneResource::instance(),
        &game::TimeRuneResource::instance(),
        &game::RaidTicketResource::instance(),
        &game::ChallengeGorgeTicketResource::instance(),
        &game::DarkMazeTicketResource::instance(),
        &game::BossHuntTicketResource::instance(),
        &game::HeroHelper::instance(),
        &game::RelicHelper::instance(),
        &game::RedBeanResource::instance(),
        &game::DungeonHelper::instance(),
        &game::QuestHelper::instance(),
        &game::EquipmentHelper::instance(),
        &game::StageHelper::instance(),
        &game::NormalRelicChestKeyResource::instance(),
        &game::SpecialRelicChestKeyResource::instance(),
    };
    EXPECT_EQ(script->modules(), expected);
    go->setActive(true);
    EXPECT_NE(game::DiamondResource::instance().mPrefKey(), nullptr);
    step(2);
    EXPECT_TRUE(script->isInitializationComplete());
    // Start-up logs a failing module and carries on, so completion alone would not reveal one.
    EXPECT_EQ(count(engine::LogType::Exception), 0);
}

}  // namespace
