/*
 * Runs scene switches under a covering overlay and checks the order of events: fade in, switch
 * action, scene load, stay, fade out. The fixture registers small scenes and builds a CanvasGlobal
 * with two overlays, one for entering the battle and one for other switches. The tests then step
 * game time past each phase and look at alpha, loaded scenes and active root objects. The way back
 * from a battle also depends on the IngameResourceHolder in the scene returned to, whose list
 * names the roots to show again. Failures in the load or in the action must not leave the screen
 * covered.
 */
#include "src/board/run/SceneTransition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using game::SceneTransition;

class SceneTransitionTest : public coretest::DeviceFixture {
protected:
    SceneTransitionTest() {
        // Registering stores a builder that runs when the scene is loaded. Board and Hud are on
        // the holder's list, while Keep starts inactive and is not listed, so the tests can tell
        // restoring the list from activating everything.
        SceneManager::registerScene("TestPlay", [](engine::Scene&) {
            GameObject::create("Board");
            GameObject::create("Hud");
            GameObject::create("Keep")->setActive(false);
            GameObject::create("Holder")->addComponent<game::IngameResourceHolder>()->rootName = {"Board", "Hud"};
        });
        SceneManager::registerScene(SceneTransition::SCENE_BATTLE, [](engine::Scene&) { GameObject::create("Arena"); });
        SceneManager::registerScene(SceneTransition::SCENE_LOBBY, [](engine::Scene&) { GameObject::create("LobbyRoot"); });

        GameObject* init = GameObject::create("Init");
        // Adding the component to an inactive object delays its start until setActive(true); empty
        // helper and step lists leave it nothing to run.
        init->setActive(false);
        init->addComponent<game::InitScript>(std::vector<game::IHelperInit*>{}, std::vector<game::InitScript::ServiceStep>{});
        init->setActive(true);

        GameObject* canvas = GameObject::createUi("CanvasGlobal");
        // Both overlays must be assigned before the canvas becomes active, so it is switched on
        // after the fields are filled.
        canvas->setActive(false);
        canvas->addComponent<engine::Canvas>();
        GameObject::createUi("SomethingElse", canvas->transform());
        auto* global = canvas->addComponent<game::CanvasGlobal>();
        global->isPersistence = true;
        global->groupSceneTransition = overlay("GroupSceneTransition", canvas);
        global->loadingSceneBattle = overlay("LoadingSceneBattle", canvas);
        canvas->setActive(true);
        group = global->groupSceneTransition.get();
        battle = global->loadingSceneBattle.get();
        engine::Debug::setEnabled(false);
    }
    static CanvasGroup* overlay(const char* name, GameObject* canvas) {
        GameObject* o = GameObject::createUi(name, canvas->transform());
        auto* g = o->addComponent<CanvasGroup>();
        // Overlays begin switched off, so a test that finds one active knows the transition turned
        // it on.
        o->setActive(false);
        return g;
    }
    static bool loaded(const char* name) { return SceneManager::getSceneByName(name) != nullptr; }
    static bool on(const CanvasGroup* g) { return g->gameObject()->activeSelf(); }
    // The last sibling has index childCount - 1; with the fixture's three children that is 2.
    static bool onTop(const CanvasGroup* g) {
        return g->transform()->siblingIndex() == g->transform()->parent()->childCount() - 1;
    }

    CanvasGroup* group = nullptr;
    CanvasGroup* battle = nullptr;
};

// The fade-in takes half a second: alpha is about 0.5 at 0.25 s and 1 at 0.51 s, by when the scene
// has been loaded. The overlay still covers fully at 0.96 s, is partly faded at 1.16 s and is off
// by 1.36 s.
TEST_F(SceneTransitionTest, AnAdditiveBattleLoadFadesTheBattleOverlayAroundTheLoad) {
    SceneManager::loadScene("TestPlay");
    step();
    // Starts as true so that the later check fails if the switch action does not run at all, as
    // well as if it runs after the scene is there.
    bool sceneExistedAtSwitch = true;
    SceneTransition::performSceneTransition2(SceneTransition::SCENE_BATTLE, LoadSceneMode::Additive,
                                             [&] { sceneExistedAtSwitch = loaded(SceneTransition::SCENE_BATTLE); });
    EXPECT_TRUE(on(battle));
    EXPECT_TRUE(onTop(battle));
    EXPECT_FALSE(on(group));
    stepSeconds(0.25);
    EXPECT_NEAR(battle->alpha(), 0.5f, 0.02f);
    EXPECT_FALSE(loaded(SceneTransition::SCENE_BATTLE));
    stepSeconds(0.26);
    EXPECT_FLOAT_EQ(battle->alpha(), 1);
    EXPECT_FALSE(sceneExistedAtSwitch);
    EXPECT_TRUE(loaded(SceneTransition::SCENE_BATTLE));
    EXPECT_TRUE(loaded("TestPlay"));
    stepSeconds(0.45);
    EXPECT_FLOAT_EQ(battle->alpha(), 1);  // the stay
    stepSeconds(0.2);
    EXPECT_GT(battle->alpha(), 0);
    EXPECT_LT(battle->alpha(), 1);
    stepSeconds(0.2);
    EXPECT_FALSE(on(battle));
    EXPECT_FLOAT_EQ(battle->alpha(), 0);
}

TEST_F(SceneTransitionTest, OrdinarySwitchesUseTheSceneOverlayAndReplaceEveryScene) {
    SceneManager::loadScene("TestPlay");
    step();
    // The three numbers are fade-in, stay and fade-out in seconds. With 0, 0.2 and 0 the overlay
    // jumps to full cover, holds for 0.2 s and goes off without a ramp.
    SceneTransition::performSceneTransition(SceneTransition::SCENE_LOBBY, LoadSceneMode::Single, true, 0, 0.2f, 0, {});
    EXPECT_TRUE(on(group));
    EXPECT_FALSE(on(battle));
    EXPECT_FLOAT_EQ(group->alpha(), 1);  // no fade-in: at full cover at once
    step();
    EXPECT_TRUE(loaded(SceneTransition::SCENE_LOBBY));
    EXPECT_FALSE(loaded("TestPlay"));
    stepSeconds(0.2);
    EXPECT_FALSE(on(group));  // no fade-out: off right after the stay
    // A Single load replaces the scenes, yet the persistent canvas has to outlive it, since its
    // overlay is still covering the screen during the load.
    EXPECT_TRUE(game::CanvasGlobal::instance() != nullptr);
}

// With the fade flag false the three durations are ignored: the action has run before the call
// returns, and the scene is there one frame later.
TEST_F(SceneTransitionTest, WithoutFadeTheSwitchIsAskedAtOnceAndNoOverlayMoves) {
    int switched = 0;
    SceneTransition::performSceneTransition(SceneTransition::SCENE_LOBBY, LoadSceneMode::Single, false, 0.5f, 0.5f,
                                            0.3f, [&] { ++switched; });
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(on(group));
    EXPECT_FALSE(on(battle));
    step();
    EXPECT_TRUE(loaded(SceneTransition::SCENE_LOBBY));
}

TEST_F(SceneTransitionTest, BackActiveToSceneUnloadsTheBattleAndShowsTheListedRootsAgain) {
    SceneManager::loadScene("TestPlay");
    step();
    SceneTransition::performSceneTransition2(SceneTransition::SCENE_BATTLE, LoadSceneMode::Additive, {});
    // Steps just past the half-second fade-in, so the battle is loaded while its overlay is still
    // up.
    stepSeconds(0.52);
    ASSERT_TRUE(loaded(SceneTransition::SCENE_BATTLE));
    // Sets up the state a running battle has: the listed roots of the old scene are hidden and the
    // battle scene is active. The holder's object stays on.
    SceneTransition::activateRootObjectsOfScene("TestPlay", false, {"Board", "Hud"});
    SceneTransition::changedActiveScene(SceneTransition::SCENE_BATTLE);
    EXPECT_EQ(SceneManager::getActiveScene()->name(), SceneTransition::SCENE_BATTLE);
    EXPECT_FALSE(find("Board"));
    EXPECT_TRUE(find("Holder"));
    // Lets the first transition finish, so that the overlays checked next belong to the way back
    // alone.
    stepSeconds(1);

    int switched = 0;
    SceneTransition::backActiveToScene("TestPlay", SceneTransition::SCENE_BATTLE, [&] { ++switched; });
    EXPECT_TRUE(on(group));
    EXPECT_FALSE(on(battle));
    // The action waits for full cover: it has not run at 0.49 s and has run once at 0.52 s. The
    // active scene and its roots change in the same span, and the battle scene is gone a frame
    // later.
    stepSeconds(0.49);
    EXPECT_EQ(switched, 0);
    stepSeconds(0.03);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "TestPlay");
    EXPECT_TRUE(find("Board"));
    EXPECT_TRUE(find("Hud"));
    EXPECT_FALSE(find("Keep"));  // not listed: left as the scene keeps it
    step();
    EXPECT_FALSE(loaded(SceneTransition::SCENE_BATTLE));
    stepSeconds(0.85);
    EXPECT_FALSE(on(group));
}

// Without a holder there is no list of roots to show, so Board stays hidden. The switch still
// completes, with a logged message and no exception.
TEST_F(SceneTransitionTest, WithoutTheResourceHolderTheWayBackLeavesTheRootsAsTheyAre) {
    SceneManager::registerScene("Bare", [](engine::Scene&) { GameObject::create("Board"); });
    SceneManager::loadScene("Bare");
    SceneManager::loadScene(SceneTransition::SCENE_BATTLE, LoadSceneMode::Additive);
    step();
    // With no names given, the call applies to every root of the scene.
    SceneTransition::activateRootObjectsOfScene("Bare", false);
    SceneTransition::backActiveToScene("Bare", SceneTransition::SCENE_BATTLE, {});
    stepSeconds(0.6);
    EXPECT_FALSE(loaded(SceneTransition::SCENE_BATTLE));
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "Bare");
    EXPECT_FALSE(find("Board"));
    EXPECT_TRUE(logged("no IngameResourceHolder"));
    EXPECT_EQ(count(engine::LogType::Exception), 0);
}

TEST_F(SceneTransitionTest, TheDungeonsWayBackNeedsNoResourceHolderAndSaysNothingOfIt) {
    SceneManager::registerScene(SceneTransition::SCENE_BATTLE_DUNGEON, [](engine::Scene&) { GameObject::create("Maze"); });
    SceneManager::loadScene(SceneTransition::SCENE_LOBBY);
    SceneManager::loadScene(SceneTransition::SCENE_BATTLE_DUNGEON, LoadSceneMode::Additive);
    step();
    SceneTransition::activateRootObjectsOfScene(SceneTransition::SCENE_LOBBY, false);
    // Here the caller shows the roots itself in the switch action, so the lobby needs no holder
    // and no warning may appear.
    SceneTransition::backActiveToScene(SceneTransition::SCENE_LOBBY, SceneTransition::SCENE_BATTLE_DUNGEON, [] {
        SceneTransition::activateRootObjectsOfScene(SceneTransition::SCENE_LOBBY, true);
    });
    stepSeconds(0.6);
    EXPECT_FALSE(loaded(SceneTransition::SCENE_BATTLE_DUNGEON));
    EXPECT_EQ(SceneManager::getActiveScene()->name(), SceneTransition::SCENE_LOBBY);
    EXPECT_TRUE(find("LobbyRoot"));
    EXPECT_FALSE(logged("no IngameResourceHolder"));
    EXPECT_EQ(count(engine::LogType::Warning), 0);
}

TEST_F(SceneTransitionTest, RootActivationByNameOrAll) {
    SceneManager::loadScene("TestPlay");
    step();
    // A list of names restricts the call to those roots, in either direction; Board was active and
    // is left so.
    SceneTransition::activateRootObjectsOfScene("TestPlay", true, {"Keep"});
    EXPECT_TRUE(find("Keep"));
    EXPECT_TRUE(find("Board"));
    SceneTransition::activateRootObjectsOfScene("TestPlay", false, {"board"});  // exact, case-sensitive
    EXPECT_TRUE(find("Board"));
    SceneTransition::activateRootObjectsOfScene("TestPlay", false);
    for (const char* name : {"Board", "Hud", "Keep", "Holder"}) EXPECT_FALSE(find(name)) << name;
    // The overload taking a scene pointer behaves like the one taking a name.
    SceneTransition::activateRootObjectsOfScene(SceneManager::getSceneByName("TestPlay"), true);
    for (const char* name : {"Board", "Hud", "Keep", "Holder"}) EXPECT_TRUE(find(name)) << name;
    // A scene that is not loaded has no roots to touch; the call must simply return.
    SceneTransition::activateRootObjectsOfScene("NotLoaded", false);
}

// The phases add up to 0.3 s, so after 0.5 s the overlay must be off even though the load failed.
// The exception is caught and logged once, naming the scene.
TEST_F(SceneTransitionTest, AFailedSwitchStillUncoversTheScreen) {
    SceneTransition::performSceneTransition("NoSuchScene", LoadSceneMode::Single, true, 0.1f, 0.1f, 0.1f, {});
    stepSeconds(0.5);
    EXPECT_FALSE(on(group));
    EXPECT_EQ(count(engine::LogType::Exception), 1);
    EXPECT_TRUE(logged("NoSuchScene"));

    // A switch action that throws is logged the same way, and the overlay still goes.
    SceneTransition::performSceneTransition(SceneTransition::SCENE_LOBBY, LoadSceneMode::Single, true, 0.1f, 0.1f,
                                            0.1f, [] { throw std::runtime_error("switch action failed"); });
    stepSeconds(0.5);
    EXPECT_FALSE(on(group));
    EXPECT_EQ(count(engine::LogType::Exception), 2);
}

}  // namespace
