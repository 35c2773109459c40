// Who a unit counts inside its attack range against where everyone stands: a unit whose object went
// inactive (an enemy back in its pool, a fallen hero) never heard its range area's contacts end, and must
// not come back still counting the opponents it had then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/scene/SceneManager.h"
#include "src/battle/core/EnemyManager.h"
#include "src/board/run/SceneTransition.h"
#include "tests/battle/SkillBattleFixture.h"

namespace game {
namespace {

// How far the other's body box (0.8 x 1 above its point) lies outside the unit's range circle (below 0: inside).
float gap(const Character* unit, const Character* other) {
    engine::Transform* area = unit->attackRangeCollider->transform();
    const engine::Vector3 c = area->position();
    const engine::Vector3 s = area->lossyScale();
    const engine::Vector3 p = other->transform()->position();
    const float dx = std::max(std::abs(c.x - p.x) - 0.4f, 0.0f);
    const float dy = std::max(std::abs(c.y - (p.y + 0.5f)) - 0.5f, 0.0f);
    return std::hypot(dx, dy) - std::max(std::abs(s.x), std::abs(s.y));
}

template <class List, class Unit>
bool lists(const List& list, const Unit* unit) {
    return std::any_of(list.begin(), list.end(), [unit](const auto& u) { return u.get() == unit; });
}

class RangeLists : public battletest::SkillBattle {
protected:
    void SetUp() override {
        SkillBattle::SetUp();
        ASSERT_NE(start(1001, {8}), nullptr);
        manager = engine::GameObject::create("EnemyManager")->addComponent<EnemyManager>();
        home = hero(0)->transform()->position();
    }
    Enemy* spawnMinion(float dx) {
        return manager->spawnEnemy(player, 1, 1, battle->enemyContainer, home + engine::Vector3{dx, 0, 0});
    }
    EnemyManager* manager = nullptr;
    engine::Vector3 home;
};

TEST_F(RangeLists, AnEnemyBackFromItsPoolCountsOnlyTheHeroesItReachesFromWhereItComesIn) {
    HeroBattleToon* h = hero(0);
    Enemy* minion = spawnMinion(0.6f);
    step(2);
    ASSERT_TRUE(lists(minion->listHeroInRange(), h));
    minion->stopAllRoutines();
    manager->returnEnemyToPool(minion);
    stepSeconds(0.6);
    ASSERT_FALSE(minion->gameObject()->activeSelf());

    Enemy* again = spawnMinion(20);
    ASSERT_EQ(again, minion) << "the same copy, reused";
    step();
    EXPECT_TRUE(again->listHeroInRange().empty()) << "hero " << gap(again, h) << " outside its range";
    // It walks in and stops where its range first reaches the hero.
    for (int i = 0; i < 120 * 8 && again->listHeroInRange().empty(); ++i) step();
    ASSERT_TRUE(lists(again->listHeroInRange(), h));
    EXPECT_LE(gap(again, h), 0.1f);
    EXPECT_LT(std::abs(again->transform()->position().x - home.x), 19.0f);
}

TEST_F(RangeLists, AHeroWhoseObjectWentInactiveForgetsTheEnemiesItHadInRange) {
    HeroBattleToon* h = hero(0);
    Enemy* minion = spawnMinion(0.6f);
    step(2);
    minion->stopAllRoutines();
    ASSERT_TRUE(lists(h->listEnemyInRange(), minion));
    h->gameObject()->setActive(false);
    minion->transform()->setPosition(home + engine::Vector3{20, 0, 0});
    step();
    h->gameObject()->setActive(true);
    step(2);
    EXPECT_FALSE(lists(h->listEnemyInRange(), minion)) << "enemy " << gap(h, minion) << " outside its range";
    minion->transform()->setPosition(home + engine::Vector3{0.6f, 0, 0});
    step(2);
    EXPECT_TRUE(lists(h->listEnemyInRange(), minion)) << "and counted again once back in it";
}

// A dark maze fought out, its waves served by reused copies: every frame, each unit counts exactly the
// opponents its range circle reaches, give or take one frame's walk or push.
class RangeGeometry : public testing::BoardFixture {};

TEST_F(RangeGeometry, EveryListMatchesWhereTheUnitsStandThroughADarkMaze) {
    constexpr float kSlack = 0.5f;
    startAndSettle(true, {8, 6, 13, 20, 3, 44});
    engine::SceneManager::loadScene(SceneTransition::SCENE_BATTLE_DUNGEON, engine::LoadSceneMode::Additive);
    step();
    GcBattle* battle = GcBattle::instance();
    ASSERT_NE(battle, nullptr);
    battle->initBattleDungeon(1, DungeonType::DarkMaze, {}, {});
    std::set<const Enemy*> copies;
    int checked = 0;
    for (int frame = 0; frame < 120 * 90 && !battle->isEnd(); ++frame) {
        step();
        std::vector<HeroBattleToon*> heroes;
        for (RHero* h : battle->listHero())
            if (HeroBattleToon* unit = h ? h->heroBattleToon() : nullptr; unit && unit->isAlive) heroes.push_back(unit);
        for (const auto& ref : battle->listEnemy()) {
            const Enemy* e = ref.get();
            if (!e || !e->isAlive || !e->gameObject()->activeInHierarchy()) continue;
            copies.insert(e);
            for (HeroBattleToon* h : heroes) {
                const std::string pair = e->gameObject()->name() + " and " + h->gameObject()->name() + " at frame " +
                                         std::to_string(frame);
                if (lists(e->listHeroInRange(), h)) EXPECT_LE(gap(e, h), kSlack) << "listed by the enemy: " << pair;
                else EXPECT_GE(gap(e, h), -kSlack) << "missed by the enemy: " << pair;
                if (lists(h->listEnemyInRange(), e)) EXPECT_LE(gap(h, e), kSlack) << "listed by the hero: " << pair;
                else EXPECT_GE(gap(h, e), -kSlack) << "missed by the hero: " << pair;
                ++checked;
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_TRUE(battle->isEnd());
    EXPECT_GT(checked, 1000);
    EXPECT_LT(static_cast<int>(copies.size()), battle->spawnedCount()) << "some waves came from reused copies";
}

}  // namespace
}  // namespace game
