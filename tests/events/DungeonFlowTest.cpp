// A dungeon from the lobby and back: the entry spends a ticket and loads the dungeon scene over the hidden
// lobby, the team is picked there and fights on the scene's own clock, the result grants and returns to the
// lobby with the entry open again.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/battle/GcBattle.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/events/dungeons/DungeonFlow.h"
#include "src/events/dungeons/PopupDarkMazeDungeon.h"
#include "src/events/dungeons/PopupExpeditionTeam.h"
#include "src/events/dungeons/PopupResultDungeon.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/startup/InitScript.h"
#include "src/board/run/SceneTransition.h"
#include "tests/events/DungeonFixture.h"

namespace game::testing {
namespace {

// Walks one dark maze run through the real scenes in a single test, driving each step by calling
// the windows' own click methods. SetUp leaves the lobby loaded; the test then waits on conditions
// through stepUntil, because scene loads, the battle and closing windows take a varying number of
// frames.
class DungeonFlowTest : public DungeonFixture {
protected:
    void SetUp() override {
        // The object stays inactive while the component is added and while it is marked to survive
        // scene loads; activating it comes last, before the lobby is loaded. Both lists are empty
        // because the fixture's constructor has already started the data modules.
        engine::GameObject* init = engine::GameObject::create("Init");
        init->setActive(false);
        init->addComponent<InitScript>(std::vector<IHelperInit*>{}, std::vector<InitScript::ServiceStep>{});
        engine::Object::dontDestroyOnLoad(init);
        init->setActive(true);
        engine::SceneManager::loadScene(SceneTransition::SCENE_LOBBY);
        step(2);
    }
    template <class P>
    bool stepUntil(P predicate, double seconds) {
        // The time limit is counted in steps, 120 to a second, so 5 seconds allow 600 steps. The
        // predicate is asked before each step and once more after the last, so a condition met by
        // the final step still counts.
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            if (predicate()) return true;
            step();
        }
        return predicate();
    }
    // False when the lobby scene is not loaded, and false as soon as one root object is switched
    // off. It looks at each root's own active flag, not at what is drawn.
    static bool lobbyShown() {
        engine::Scene* lobby = engine::SceneManager::getSceneByName(SceneTransition::SCENE_LOBBY);
        if (!lobby) return false;
        for (engine::GameObject* root : lobby->rootGameObjects())
            if (!root->activeSelf()) return false;
        return true;
    }
};

TEST_F(DungeonFlowTest, ADarkMazeIsEnteredFoughtClaimedAndLeft) {
    ownOnly({8, 3, 6, 20, 13, 44, 46});
    setTickets(DungeonType::DarkMaze, 3);
    // openEntry is shared by the dungeon types, so the cast also checks that the dark maze's own
    // window came up.
    auto* entry = dynamic_cast<PopupDarkMazeDungeon*>(DungeonFlow::openEntry(DungeonType::DarkMaze));
    ASSERT_NE(entry, nullptr);
    step(2);
    entry->onClickButtonEnter();
    // The ticket is gone right after the click, before any frame runs: 3 held become 2.
    EXPECT_EQ(DarkMazeTicketResource::value(), 2);
    ASSERT_TRUE(stepUntil([] { return PopupExpeditionTeam::instance() != nullptr; }, 5));
    EXPECT_FALSE(lobbyShown());
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), SceneTransition::SCENE_BATTLE_DUNGEON);
    // The dungeon scene runs its own clock, with no board run around it.
    ASSERT_NE(GcQuorl::instance(), nullptr);
    EXPECT_EQ(GcQuorl::instance()->stageMap(), nullptr);
    PopupExpeditionTeam* team = PopupExpeditionTeam::instance();
    EXPECT_EQ(team->level, 1);
    team->onClickButtonAuto();
    // Seven heroes are owned, yet the automatic pick stops at six.
    EXPECT_EQ(team->listHeroicExplorerId.size(), 6u);
    team->onClickButtonStartBattle();
    ASSERT_TRUE(stepUntil([] { return GcBattle::instance() && GcBattle::instance()->isFighting(); }, 3));
    EXPECT_EQ(GcBattle::instance()->listHero().size(), 6u);
    // The clock is read before the speed is raised, so the later comparison proves that it ran on
    // during the fight.
    const float started = GcQuorl::instance()->time();
    GameHelper::setTimeScale(4);
    ASSERT_TRUE(stepUntil([] { return engine::GameObject::find("PopupResultDungeon") != nullptr; }, 60));
    EXPECT_GT(GcQuorl::instance()->time(), started);
    auto* result = engine::GameObject::find("PopupResultDungeon")->getComponent<PopupResultDungeon>();
    EXPECT_EQ(result->dungeonType, DungeonType::DarkMaze);
    EXPECT_EQ(result->level, 1);
    // Six heroes against the first maze win, the speed raised mid-battle included: every enemy fell to them.
    EXPECT_TRUE(result->isWin);
    EXPECT_EQ(GcBattle::instance()->deadEnemyCount(), PopupResultDungeon::kDarkMazeEnemies);
    result->onClickButtonClaim();
    ASSERT_TRUE(stepUntil([] { return engine::GameObject::find("PopupListPackageReward") != nullptr; }, 3));
    // Closing the reward list is what leads back to the lobby; the entry window is then looked up
    // by its object name, which differs from its class name.
    engine::GameObject::find("PopupListPackageReward")->getComponent<PopupListPackageReward>()->Close();
    ASSERT_TRUE(stepUntil([] { return engine::GameObject::find("PopupDungeonDarkMaze") != nullptr; }, 6));
    // The entry can appear before the change of scenes has settled, so another second passes
    // before the scenes are checked.
    stepSeconds(1.0);
    EXPECT_TRUE(lobbyShown());
    EXPECT_EQ(engine::SceneManager::getSceneByName(SceneTransition::SCENE_BATTLE_DUNGEON), nullptr);
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), SceneTransition::SCENE_LOBBY);
    EXPECT_EQ(DungeonHelper::getMaxClearedStage(DungeonType::DarkMaze), 1);
    EXPECT_EQ(engine::GameObject::find("PopupResultDungeon"), nullptr);
}

}  // namespace
}  // namespace game::testing
