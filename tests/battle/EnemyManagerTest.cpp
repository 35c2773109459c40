// The enemy pools: one per kind made on first use, copies reused once handed back, kinds never mixed.
#include <gtest/gtest.h>

#include "src/battle/core/EnemyManager.h"
#include "src/battle/enemies/Enemy.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Runs the manager inside a settled board run, since spawning needs the run's player. The
// templates are registered before the manager is created.
class EnemyManagerTest : public testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        startAndSettle(true, {8});
        scenekit::registerBattleTemplates();
        manager = engine::GameObject::create("EnemyManager")->addComponent<EnemyManager>();
        container = engine::GameObject::create("Enemies")->transform();
    }
    // Spawns at level 2 under a shared container; only kind and horizontal position vary.
    Enemy* spawn(int id, float x = 5) { return manager->spawnEnemy(player, 2, id, container, {x, 0, 0}); }
    EnemyManager* manager = nullptr;
    engine::Transform* container = nullptr;
};

TEST_F(EnemyManagerTest, TheFirstSpawnMakesFiveCopiesAndASixthAliveMakesOneMore) {
    Enemy* first = spawn(1);
    ASSERT_NE(first, nullptr);
    ObjectPoolerInactive* pool = manager->poolOf(1);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->pooled().size(), 5u);
    EXPECT_EQ(first->level(), 2);
    EXPECT_TRUE(first->isAlive);
    EXPECT_FLOAT_EQ(first->hp, first->maxHp);
    // The first spawn already uses one of the five copies, so these five bring the living to six
    // and force the pool to grow by exactly one.
    for (int i = 0; i < 5; ++i) spawn(1);
    EXPECT_EQ(pool->pooled().size(), 6u);
    EXPECT_EQ(manager->listEnemy().size(), 6u);
}

TEST_F(EnemyManagerTest, AReturnedEnemyIsBackHalfASecondLaterAndServesTheNextSpawnOfItsKind) {
    Enemy* minion = spawn(1);
    Enemy* elite = spawn(101);
    // A changed scale shows later that a reused copy is put back to scale 1 when it is spawned.
    minion->transform()->setLocalScale({2, 2, 2});
    manager->returnEnemyToPool(minion);
    // The enemy leaves the manager's list at once, while its object stays visible for another half
    // second. The checks at 0.45 s and 0.55 s bracket that delay.
    EXPECT_TRUE(manager->listEnemy().size() == 1);
    stepSeconds(0.45);
    EXPECT_TRUE(minion->gameObject()->activeSelf());
    stepSeconds(0.1);
    EXPECT_FALSE(minion->gameObject()->activeSelf());
    EXPECT_FALSE(minion->isAlive);
    EXPECT_EQ(minion->transform()->parent(), manager->poolOf(1)->transform());
    Enemy* again = spawn(1, 7);
    EXPECT_EQ(again, minion) << "the first inactive copy in the pool's list";
    EXPECT_FLOAT_EQ(again->transform()->position().x, 7);
    EXPECT_EQ(again->transform()->localScale().x, 1);
    EXPECT_TRUE(again->isAlive);
    // Each kind has its own pool, and the elite still hangs under its own while the minion is
    // recycled.
    EXPECT_NE(manager->poolOf(1), manager->poolOf(101));
    EXPECT_EQ(elite->transform()->parent(), manager->poolOf(101)->transform());
}

// An unknown id yields null and must not leave an empty pool behind.
TEST_F(EnemyManagerTest, AnUnknownKindIsRefusedWithoutAPool) {
    EXPECT_EQ(spawn(99999), nullptr);
    EXPECT_EQ(manager->poolOf(99999), nullptr);
}

}  // namespace
}  // namespace game
