/*
 * Checks how scenes are loaded, unloaded and made active, against a registry that the fixture
 * fills anew for each test. The fixture's builders each make a root and one child, both carrying a
 * component that bumps a shared counter on destruction, so one destroyed scene adds two. Plain
 * loads are checked right after the call, while async loads and unloads are checked once before
 * and once after a step of the engine.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

int gDestroyed = 0;
struct Counted : Behaviour {
    void onDestroy() override { ++gDestroyed; }
};

class Scenes : public engine::testing::EngineFixture {
protected:
    Scenes() {
        gDestroyed = 0;
        SceneManager::clearRegistry();
        // The builders run long after this loop has ended. Capturing name by value is enough,
        // since it points at a string literal, which lives as long as the program.
        for (const char* name : {"Lobby", "GamePlay", "SceneBattle"})
            SceneManager::registerScene(name, [name](Scene&) {
                GameObject* root = GameObject::create(std::string(name) + "Root");
                root->addComponent<Counted>();
                GameObject::create("child", root->transform())->addComponent<Counted>();
            });
    }
    ~Scenes() override { SceneManager::clearRegistry(); }
};

TEST_F(Scenes, SingleLoadReplacesAllButThePersistentScene) {
    GameObject* keeper = GameObject::create("keeper");
    Object::dontDestroyOnLoad(keeper);
    SceneManager::loadScene("Lobby");
    SceneManager::loadScene("SceneBattle", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    SceneManager::loadScene("GamePlay");
    // Two scenes of two counted objects each give 4. The keeper carries no Counted, so it could
    // not show up here; its survival is checked by the lookup below.
    EXPECT_EQ(gDestroyed, 4);  // both scenes' objects ran their destroy hooks
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "GamePlay");
    EXPECT_EQ(GameObject::find("keeper"), keeper);
    EXPECT_EQ(keeper->scene(), SceneManager::persistentScene());
    step();
    EXPECT_EQ(GameObject::find("LobbyRoot"), nullptr);
    EXPECT_NE(GameObject::find("GamePlayRoot"), nullptr);
}

TEST_F(Scenes, AsyncLoadAskedInFrameNExistsInFrameNPlusOne) {
    step();
    auto op = SceneManager::loadSceneAsync("SceneBattle", LoadSceneMode::Additive);
    bool called = false;
    op->onCompleted([&](AsyncOperation&) { called = true; });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::getSceneByName("SceneBattle"), nullptr);
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(called);
    Scene* battle = SceneManager::getSceneByName("SceneBattle");
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->rootCount(), 1);
    EXPECT_EQ(battle->rootGameObjects()[0]->name(), "SceneBattleRoot");
    EXPECT_NE(SceneManager::getActiveScene(), battle);  // additive loads leave the active scene alone
    EXPECT_TRUE(SceneManager::setActiveScene(battle));
    EXPECT_EQ(GameObject::create("fresh")->scene(), battle);
}

TEST_F(Scenes, UnloadRunsDestroyHooksAndForgetsTheScene) {
    SceneManager::loadScene("Lobby");
    SceneManager::loadScene("SceneBattle", LoadSceneMode::Additive);
    auto op = SceneManager::unloadSceneAsync("SceneBattle");
    ASSERT_NE(op, nullptr);
    // The unload is only asked for at this point; the hooks run within the next step.
    EXPECT_EQ(gDestroyed, 0);
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(gDestroyed, 2);
    EXPECT_EQ(SceneManager::getSceneByName("SceneBattle"), nullptr);
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "Lobby");
    // Unloading an unknown name gives a null operation, whereas loading one throws.
    EXPECT_EQ(SceneManager::unloadSceneAsync("Nowhere"), nullptr);
}

TEST_F(Scenes, UnknownSceneNameIsAnExceptionThatNamesIt) {
    try {
        SceneManager::loadSceneAsync("Atlantis");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Atlantis"), std::string::npos);
    }
    EXPECT_THROW(SceneManager::loadScene("Atlantis"), std::invalid_argument);
}

TEST_F(Scenes, BuilderObjectsWakeAfterTheWholeSceneExists) {
    struct Finder : Behaviour {
        bool sawSibling = false;
        void awake() override { sawSibling = GameObject::find("second") != nullptr; }
    };
    Finder* finder = nullptr;
    // The first object looks for one made after it. Had awake run inside addComponent, "second"
    // would not exist yet and sawSibling would stay false.
    SceneManager::registerScene("Two", [&](Scene&) {
        finder = GameObject::create("first")->addComponent<Finder>();
        GameObject::create("second");
    });
    SceneManager::loadScene("Two");
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->sawSibling);
}

}  // namespace
