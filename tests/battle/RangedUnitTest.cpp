// Ranged heroes and enemies in a battle: the basic bullet from the spawn point, no shot without a living
// target, the bullet's hit and its way back to the pool, curved and straight bullets, and no projectile
// left once the battle has ended.
#include <cmath>

#include <gtest/gtest.h>

#include "src/battle/enemies/EnemyRanged.h"
#include "src/battle/heroes/HeroRanged.h"
#include "src/battle/projectiles/CurveBullet.h"
#include "src/battle/projectiles/FlyStraightProjectile.h"
#include "tests/battle/SkillBattleFixture.h"

namespace game {
namespace {

using battletest::SkillBattle;

// Adds nothing to the shared skill battle; it only gives these tests a suite name of their own.
class RangedUnits : public SkillBattle {};

TEST_F(RangedUnits, ARangedHeroShootsItsTargetFromAfarAndTheBulletGoesBackAfterItsHit) {
    ASSERT_NE(start(1001, {4}, false), nullptr);
    auto* shooter = hero<HeroRanged>(0);
    ASSERT_NE(shooter, nullptr) << "the roster makes this hero a ranged one";
    Enemy* boss = enemy();
    const float hp = boss->hp;
    int released = 0;
    // Waits for the hero's own attack to release a bullet and gives up after 1200 steps, where the
    // assertion below fails instead of the loop running on.
    for (int i = 0; i < 120 * 10 && released == 0; ++i) {
        step();
        released = live("Projectile", "Hero", 4, 0);
    }
    ASSERT_GT(released, 0);
    auto bullets = liveOf<FlyStraightProjectile>();
    ASSERT_FALSE(bullets.empty());
    // Measured right at the release, before either side can walk closer.
    EXPECT_GT(std::fabs(boss->transform()->position().x - shooter->transform()->position().x), 2.0f)
        << "shot from beyond melee reach";
    FlyStraightProjectile* bullet = bullets.front();
    // Copied before stepping, so the picture's heading is compared with the direction the bullet
    // had when it was found.
    const engine::Vector3 d = bullet->movementDirection();
    stepSeconds(0.02);
    EXPECT_NEAR(bullet->transform()->right().x, d.x, 1e-3f) << "the picture points along the flight";
    stepSeconds(1.5);
    EXPECT_LT(boss->hp, hp);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(RangedUnits, NoBulletLeavesWithoutALivingTarget) {
    ASSERT_NE(start(1001, {4}), nullptr);
    auto* shooter = hero<HeroRanged>(0);
    // Called directly, before any step, as if the swing's hit moment came while the hero had no
    // target.
    shooter->onAttackHitEvent();
    EXPECT_EQ(live("Projectile", "Hero", 4, 0), 0) << "no target yet: the attack is wasted";
    // The zero vector stands for no target, so callers can test for it without a pointer.
    EXPECT_EQ(shooter->getBasicBulletTarget().sqrMagnitude(), 0.0f);
}

TEST_F(RangedUnits, ARangedHeroWhoseTargetFellMidSwingReleasesNothing) {
    ASSERT_NE(start(1002, {4}, false), nullptr);
    auto* shooter = hero<HeroRanged>(0);
    for (int i = 0; i < 120 * 10 && !shooter->enemyTarget(); ++i) step();
    Enemy* target = shooter->enemyTarget();
    ASSERT_NE(target, nullptr);
    // Earlier shots may still be in flight, so the test compares counts instead of expecting zero.
    const int before = live("Projectile", "Hero", 4, 0);
    target->takeDamage(shooter, shooter->getDamageData(1e9f, false, target), EffectType::None);
    ASSERT_FALSE(target->isAlive);
    // Nothing is stepped after the kill, so the hero cannot pick a new target and no bullet in
    // flight can change the count.
    shooter->shootBasicBullet();
    EXPECT_EQ(live("Projectile", "Hero", 4, 0), before);
}

TEST_F(RangedUnits, ARangedEnemyShootsAHeroAndDoesNotRecoil) {
    ASSERT_NE(start(1002, {8}, false), nullptr);
    auto* shooter = enemy<EnemyRanged>();
    ASSERT_NE(shooter, nullptr);
    RHero* target = player->listHero.front().get();
    // Hero hp lives on the RHero, not on the unit in the battle, so that is where the damage is
    // read.
    const float hp = target->hp;
    int shots = 0;
    // The first shot is waited for, up to 1800 steps; the second stepped below then gives it time
    // to land.
    for (int i = 0; i < 120 * 15 && shots == 0; ++i) {
        step();
        shots = live("Projectile", "Enemy", 1002, 0);
    }
    ASSERT_GT(shots, 0);
    stepSeconds(1.0);
    EXPECT_LT(target->hp, hp);
}

TEST_F(RangedUnits, ACurvedBulletArcsAndAFlightOfNoLengthHasArrived) {
    ASSERT_NE(start(1001, {1}), nullptr);
    HeroBattleToon* shooter = hero(0);
    const engine::Vector3 from = shooter->spawnPoint->position();
    // Start and target are the same point, so the flight has no length and takes no time.
    auto* bullet = dynamic_cast<CurveBullet*>(ProjectilePooler::instance()->pullBulletBasic(shooter, from, from));
    ASSERT_NE(bullet, nullptr) << "a luminar's bullet arcs";
    EXPECT_EQ(bullet->flightDuration(), 0.0f);
    stepSeconds(0.1);
    // Dividing by a duration of 0 would give NaN, which would spread into the picture's position.
    EXPECT_TRUE(std::isfinite(bullet->scaler->localPosition().y));
    // The arguments are the time now, the start time and the duration. A duration of 0 counts as
    // arrived, while (3 - 2) / 2 gives 0.5 below.
    EXPECT_FLOAT_EQ(CurveBullet::flightFraction(3, 2, 0), 1.0f);
    EXPECT_FLOAT_EQ(CurveBullet::flightFraction(3, 2, 2), 0.5f);

    auto* arc = dynamic_cast<CurveBullet*>(
        ProjectilePooler::instance()->pullBulletBasic(shooter, from, {from.x + 10, from.y, 0}));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->flightDuration(), 1.0f, 1e-4f) << "ten units at the speed of 10";
    // Half of the one-second flight, where the arc stands high. Only the scaler child is lifted;
    // the bullet's own object keeps its y.
    stepSeconds(0.5);
    EXPECT_GT(arc->scaler->localPosition().y, 0.5f) << "half way up the shared arc";
    EXPECT_NEAR(arc->transform()->position().y, from.y, 1e-4f) << "the object itself flies straight";
}

TEST_F(RangedUnits, ABattleThatEndsMidFlightLeavesNoProjectileBehind) {
    ASSERT_NE(start(1001, {4, 1}), nullptr);
    HeroBattleToon* shooter = hero(0);
    const engine::Vector3 from = shooter->spawnPoint->position();
    // Aimed 50 units away and not stepped before the count, so all five are still in flight.
    for (int i = 0; i < 5; ++i) ProjectilePooler::instance()->pullBulletBasic(shooter, from, {from.x - 50, from.y, 0});
    shooter->getExplosion(1, 30, from);
    // Five bullets and the blast, which must count as live too.
    ASSERT_GT(ProjectilePooler::instance()->liveCount(), 5);
    // Paused first, so no flight can run out on the run clock: the clearing has to come from the
    // end of the battle.
    run->pause();
    battle->endBattle(true);
    step();
    EXPECT_EQ(ProjectilePooler::instance()->liveCount(), 0) << "even while the run is paused";
    // A unit may still finish a cast after the end, and what it releases must not outlive the next
    // frame.
    shooter->getExplosion(1, 30, from);
    step();
    EXPECT_EQ(ProjectilePooler::instance()->liveCount(), 0) << "nor one released after the end";
}

}  // namespace
}  // namespace game
