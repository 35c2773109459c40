// The enemy side's small pieces: a projectile that expires by itself on the run clock, and the attack
// area that names the hero furthest right.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "src/battle/enemies/EnemyAttackRange.h"
#include "src/battle/enemies/EnemyProjectile.h"
#include "tests/battle/SkillBattleFixture.h"

namespace game {
namespace {

class EnemyPieces : public battletest::SkillBattle {};

// The run clock counts 2 s, stands still for the 3 s pause, then counts 1.1 s more: 3.1 s in
// total, just past the limit. Measured in engine time the shot would have vanished during the
// pause.
TEST_F(EnemyPieces, AProjectileExpiresAfterThreeRunClockSecondsAndNotDuringAPause) {
    ASSERT_NE(start(1001, {8}), nullptr);
    engine::GameObject* go = engine::GameObject::create("Shot");
    go->transform()->setPosition({2, 2, 0});
    auto* shot = go->addComponent<EnemyProjectile>();
    EXPECT_FLOAT_EQ(shot->movementSpeed(), 7);
    stepSeconds(2);
    run->pause();
    stepSeconds(3);
    EXPECT_TRUE(go->activeSelf());
    run->resume();
    stepSeconds(1.1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(shot->lifetimeLeft(), 0);
    // The shot started at x = 2, so zero shows that expiry also puts it back to the local origin.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
}

TEST_F(EnemyPieces, TheAttackAreaNamesTheHeroFurthestRight) {
    ASSERT_NE(start(1001, {8, 15, 16}), nullptr);
    auto* area = engine::GameObject::create("Range")->addComponent<EnemyAttackRange>();
    // With nobody inside the area the answer is null.
    EXPECT_EQ(area->findHeroTargetNearestInRange(), nullptr);
    // The hero at index 1 stands at 3 and is the furthest right. Once it leaves, the one at index
    // 2, standing at 2, takes its place.
    const float xs[] = {1, 3, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        hero(i)->transform()->setPosition({xs[i], 0, 0});
        area->onTriggerEnter2D(hero(i)->gameObject()->getComponent<engine::Collider2D>());
    }
    // A second enter of the same hero must not add a second entry, or the single exit below would
    // leave a stale target.
    area->onTriggerEnter2D(hero(1)->gameObject()->getComponent<engine::Collider2D>());
    EXPECT_EQ(area->listTarget().size(), 3u) << "each hero once";
    EXPECT_EQ(area->findHeroTargetNearestInRange(), hero(1));
    area->onTriggerExit2D(hero(1)->gameObject()->getComponent<engine::Collider2D>());
    EXPECT_EQ(area->findHeroTargetNearestInRange(), hero(2));
}

}  // namespace
}  // namespace game
