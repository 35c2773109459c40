// Unit projectiles and skill blasts in a battle: straight flight on the run clock, hits through the trigger
// pass, penetration, the explosion left by an exploding bullet, and a blast's one damage window.
#include <gtest/gtest.h>

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/resources/Template.h"
#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/battle/projectiles/SkillExplosion.h"
#include "src/board/player/RHero.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// SetUp brings hero 8 into a running fight with a boss, and the tests release projectiles by hand
// through the pooler, so they need not wait for the hero to attack.
class ProjectileTest : public testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Registered before the run starts, so the battle finds this bullet under its name. The
        // builder reads exploding when it makes a copy, not when it is registered; a test must
        // therefore set the flag before its first shot.
        engine::Templates::add("Projectile/Hero/8/0", [this] {
            engine::GameObject* go = engine::GameObject::create("Bullet");
            auto* area = go->addComponent<engine::CircleCollider2D>();
            area->setRadius(0.2f);
            // A trigger reports the overlap without pushing the boss away.
            area->setIsTrigger(true);
            go->addComponent<CharacterProjectileModel>()->explodeOnHit = exploding;
            return go;
        });
        startAndSettle(true, {8});
        GcBattle::fight(1001, {}, false, GcBattle::BATTLE_DURATION, BattleType::None);
        for (int i = 0; i < 240 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) step();
        battle = GcBattle::instance();
        hero = player->listHero.front()->heroBattleToon();
        boss = battle->mainEnemy();
    }
    CharacterProjectileModel* shoot(engine::Vector3 from, engine::Vector3 to) {
        return ProjectilePooler::instance()->pullBulletBasic(hero, from, to);
    }
    GcBattle* battle = nullptr;
    HeroBattleToon* hero = nullptr;
    Enemy* boss = nullptr;
    bool exploding = false;
};

TEST_F(ProjectileTest, ABulletFliesStraightOnTheRunClockAndStandsStillInAPause) {
    // Aimed from the shooter's spawn point, as every flight is.
    const engine::Vector3 start = hero->spawnPoint->position();
    CharacterProjectileModel* bullet = shoot(start, {start.x - 100, start.y, 0});
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->projectileSpeed(), 10);
    stepSeconds(0.5);
    const float x = bullet->transform()->position().x;
    // Speed 10 for 0.5 s covers 5 units; the slack allows for whole frames.
    EXPECT_NEAR(start.x - x, 5, 0.2f);
    run->pause();
    const float life = bullet->lifeTime();
    // Frames go on while the run is paused, yet neither the position nor the lifetime may move:
    // both follow the run clock.
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(bullet->transform()->position().x, x);
    EXPECT_FLOAT_EQ(bullet->lifeTime(), life);
    run->resume();
    stepSeconds(4);
    // The pointer can still be read here because an expired bullet is deactivated and kept for
    // reuse, not destroyed.
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "back to its pool at the end of its life";
    EXPECT_TRUE(bullet->isExpired());
}

TEST_F(ProjectileTest, ABulletHitsTheFirstEnemyItMeetsOnceAndGoesBack) {
    const engine::Vector3 at = boss->centerPoint->position();
    const float hp = boss->hp;
    // Starts one unit short of the boss, at most 0.1 s of flight at speed 10, so 0.3 s leaves
    // ample time for the hit.
    CharacterProjectileModel* bullet = shoot({at.x - 1, at.y, 0}, at);
    stepSeconds(0.3);
    EXPECT_LT(boss->hp, hp);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "one allowed hit";
    const float after = boss->hp;
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(boss->hp, after);
}

TEST_F(ProjectileTest, AnExpiredBulletIgnoresItsHit) {
    const float hp = boss->hp;
    CharacterProjectileModel* bullet = shoot(boss->centerPoint->position(), boss->centerPoint->position());
    bullet->setLifetime(0);
    // The hit is delivered by hand with no step in between, so only the expiry check decides
    // whether damage is dealt.
    bullet->onHitCharacter(boss);
    EXPECT_FLOAT_EQ(boss->hp, hp);
}

TEST_F(ProjectileTest, AnExplodingBulletDealsNothingItselfAndLeavesItsBlast) {
    exploding = true;
    const float hp = boss->hp;
    CharacterProjectileModel* bullet = shoot(boss->centerPoint->position(), boss->centerPoint->position());
    // Taken before the hit, which sends the bullet back to its pool.
    const engine::Vector3 at = bullet->transform()->position();
    bullet->onHitCharacter(boss);
    // No frame has passed since the hit, so the blast has had no time to deal its own damage
    // either.
    EXPECT_FLOAT_EQ(boss->hp, hp);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    // The hero's skill blast template, id 0 + 1, a second of life, where the bullet was.
    SkillExplosion* blast = nullptr;
    // The pooler's children are the pools, and each pool's children are its copies. Idle copies
    // are inactive, so an active SkillExplosion is the one just released.
    for (engine::Transform* pool : ProjectilePooler::instance()->transform()->children())
        for (engine::Transform* copy : pool->children())
            if (copy->gameObject()->activeSelf())
                if (auto* b = copy->gameObject()->getComponent<SkillExplosion>()) blast = b;
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->projectileId(), 1);
    EXPECT_FLOAT_EQ(blast->lifeTime(), 1);
    EXPECT_FLOAT_EQ(blast->transform()->position().x, at.x);
}

TEST_F(ProjectileTest, ABlastOpensOneShortDamageWindowAfterItsDelay) {
    const float hp = boss->hp;
    // Projectile id 1 belongs to skill 0, since ids run one ahead of skill indices; that is why
    // the damage below is read with getValueSkill(0, 0).
    CharacterProjectileModel* pulled = ProjectilePooler::instance()->pullExplosion(hero, 1, boss->centerPoint->position());
    auto* blast = dynamic_cast<SkillExplosion*>(pulled);
    ASSERT_NE(blast, nullptr);
    blast->setLifetime(1);
    EXPECT_FALSE(blast->isColliderOn()) << "never at release";
    // 0.02 s past the delay falls inside the window. Another 0.06 s must find it shut, so it lasts
    // less than about 0.08 s.
    stepSeconds(blast->collisionDelayOffset + 0.02);
    EXPECT_TRUE(blast->isColliderOn());
    stepSeconds(0.06);
    EXPECT_FALSE(blast->isColliderOn());
    const float dealt = hp - boss->hp;
    EXPECT_NEAR(dealt, hero->getValueSkill(0, 0) * hero->attackPower, 1.0f) << "the caster's skill damage, once";
    // The boss still stands in the blast for the rest of its life, and must not be hurt by it
    // again.
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(hp - boss->hp, dealt);
}

}  // namespace
}  // namespace game
