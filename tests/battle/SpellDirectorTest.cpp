// The spell weapon's timing on a bare run clock, with a sandbox spell (nothing in the game makes one):
// charges up to five, volleys of spaced shots at least 0.2 s apart, the recharge progress, a weapon
// disabled mid-volley that fires again later, and the spell missiles' own lives.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/projectiles/ProjectileHero.h"
#include "src/battle/projectiles/SpellBuffTable.h"
#include "src/battle/projectiles/SpellDirector.h"
#include "src/battle/projectiles/SpellProjectile.h"
#include "src/battle/projectiles/SpellSpineExplosion.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"

namespace game {
namespace {

// A spell whose shot count, range check and target come from plain fields or constants, so a test
// can switch the enemy on at a chosen moment. Charging and volley timing stay with SpellDirector.
class SandboxSpell : public SpellDirector {
public:
    float chargesPerSecond = 0;
    float shots = 0;
    float spacing = 0;
    bool enemyNear = false;
    std::vector<float> shotTimes;

    // The base values are written after updateStats so that the test's figures are the last ones
    // in. The attack speed is in charges per second: 0.25 means a new charge every 4 s.
    void configure() {
        updateStats();
        statAttackSpeed.updateBaseValue(chargesPerSecond);
        projectileInterval.updateBaseValue(spacing);
    }

protected:
    float getProjectileCountBase() override { return shots; }
    bool hasEnemyInRange() override { return enemyNear; }
    engine::Vector3 getTargetPosition(int /*index*/) override { return {3, 1, 0}; }
    engine::GameObject* spawnProjectile(int index) override {
        // The run-clock time is noted before the real spawn, one entry per shot, and the timing
        // tests compare these entries.
        shotTimes.push_back(GameHelper::time());
        return SpellDirector::spawnProjectile(index);
    }
};

// Makes the protected direction of the base missile readable for the test.
class TestSpellMissile : public SpellProjectile {
public:
    engine::Vector3 direction() const { return getDirectionToTarget(); }
};

class SpellDirectorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        run = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        run->hasSceneRollingDice = false;
        stepSeconds(1.5);  // the run clock has started
        engine::GameObject* pools = engine::GameObject::create("Pools");
        // The pool object stays inactive until its template is set, so the pooler does not wake up
        // without one. The spell's host is kept inactive in the same way until arm() has given it
        // its stats.
        pools->setActive(false);
        auto* pool = pools->addComponent<ObjectPooler>();
        pool->objectTemplate = [] {
            engine::GameObject* go = engine::GameObject::create("Missile");
            go->addComponent<ProjectileHero>();
            return go;
        };
        pools->setActive(true);
        engine::GameObject* host = engine::GameObject::create("Spell");
        host->setActive(false);
        spell = host->addComponent<SandboxSpell>();
        spell->projectileModelPooler = pool;
    }
    // Activation has to come last: the spell then starts with its rate, shot count and spacing
    // already in place.
    void arm(float chargesPerSecond, float shots, float spacing) {
        spell->chargesPerSecond = chargesPerSecond;
        spell->shots = shots;
        spell->spacing = spacing;
        spell->configure();
        spell->gameObject()->setActive(true);
    }
    GcQuorl* run = nullptr;
    SandboxSpell* spell = nullptr;
};

// At ten charges a second, 1.5 s would give about fifteen, so the cap is what holds the stack at
// five.
TEST_F(SpellDirectorTest, ChargesStopAtFive) {
    arm(10, 1, 0);
    stepSeconds(1.5);
    EXPECT_EQ(spell->attackCountStack(), SpellDirector::MAX_STACK);
    EXPECT_TRUE(spell->shotTimes.empty()) << "no enemy in range";
}

TEST_F(SpellDirectorTest, AChargeFiresOneVolleyOfSpacedShots) {
    // The first charge is there at once and the next is 4 s away, so the stack reads 0 after the
    // volley and not 1 again. The attack count goes up by one for the whole volley of three shots.
    arm(0.25f, 3, 0.1f);
    stepSeconds(0.1);
    ASSERT_EQ(spell->attackCountStack(), 1);
    spell->enemyNear = true;
    stepSeconds(1.0);
    ASSERT_EQ(spell->shotTimes.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_GT(spell->shotTimes[i] - spell->shotTimes[i - 1], 0.1f);
    EXPECT_EQ(spell->attackCountStack(), 0);
    EXPECT_FALSE(spell->isAttacking());
    EXPECT_EQ(spell->attackCount(), 1);
}

TEST_F(SpellDirectorTest, VolleysFollowEachOtherAtLeastAFifthOfASecondApart) {
    // Each volley is a single shot, so the time between shots is the time between volleys. Charges
    // come every 0.1 s and five are waiting, which leaves the volley gap as the only limit. The
    // small allowance is for float rounding.
    arm(10, 1, 0);
    stepSeconds(0.5);
    ASSERT_EQ(spell->attackCountStack(), 5);
    spell->enemyNear = true;
    stepSeconds(0.5);
    ASSERT_GE(spell->shotTimes.size(), 2u);
    for (std::size_t i = 1; i < spell->shotTimes.size(); ++i)
        EXPECT_GT(spell->shotTimes[i] - spell->shotTimes[i - 1], SpellDirector::kVolleyGap - 1e-4f);
}

TEST_F(SpellDirectorTest, AVolleyOfNoShotsStillSpendsItsCharge) {
    // With a recharge of 4 s no new charge can arrive during the check, so a stack of 0 means the
    // empty volley used up the charge.
    arm(0.25f, 0, 0);
    stepSeconds(0.05);
    spell->enemyNear = true;
    stepSeconds(0.3);
    EXPECT_EQ(spell->attackCountStack(), 0);
    EXPECT_TRUE(spell->shotTimes.empty());
}

TEST_F(SpellDirectorTest, TheRechargeProgressRunsFromOneToZero) {
    // One charge takes 1 s, so the progress reads about 0.5 after half a second and 0.05 after
    // 0.95 s. The test stops short of the full second, where the next recharge begins.
    arm(1, 1, 0);
    step();
    EXPECT_NEAR(spell->cookingPercent(), 1, 0.02f);
    stepSeconds(0.5);
    EXPECT_NEAR(spell->cookingPercent(), 0.5f, 0.02f);
    stepSeconds(0.45);
    EXPECT_NEAR(spell->cookingPercent(), 0.05f, 0.03f);
}

TEST_F(SpellDirectorTest, AWeaponDisabledMidVolleyFiresAgainOnceEnabled) {
    arm(0.25f, 3, 0.3f);
    stepSeconds(0.05);
    spell->enemyNear = true;
    // With shots 0.3 s apart the third is still due after 0.35 s, so the weapon is disabled in the
    // middle of its volley.
    stepSeconds(0.35);
    ASSERT_TRUE(spell->isAttacking());
    const std::size_t fired = spell->shotTimes.size();
    spell->gameObject()->setActive(false);
    // Disabling has to clear the attacking state. The shot after enabling comes within 1.5 s, well
    // before a regular recharge of 4 s would be over.
    EXPECT_FALSE(spell->isAttacking());
    spell->gameObject()->setActive(true);
    stepSeconds(1.5);
    EXPECT_GT(spell->shotTimes.size(), fired);
}

TEST_F(SpellDirectorTest, APausedRunHoldsChargesAndShots) {
    arm(10, 1, 0);
    run->pause();
    stepSeconds(1);
    // At most the first charge may exist, since the pause begins right after activation. After
    // resuming, one second is enough to fill the stack.
    EXPECT_LE(spell->attackCountStack(), 1);
    run->resume();
    stepSeconds(1);
    EXPECT_EQ(spell->attackCountStack(), 5);
}

TEST_F(SpellDirectorTest, TheBuffTableAddsPerClassAndZeroIsNoBuff) {
    SpellBuffTable a, b;
    a.update(SpellClass::Meat, 0.2f);
    b.update(SpellClass::Meat, -0.2f);
    b.update(SpellClass::Seafood, 0.5f);
    // The Meat entries 0.2 and -0.2 cancel to zero, and an entry of zero counts the same as a
    // class that was never written, such as Vegetable.
    a.addBuff(b);
    EXPECT_FALSE(a.hasValuedBuff(SpellClass::Meat));
    EXPECT_TRUE(a.hasValuedBuff(SpellClass::Seafood));
    EXPECT_FALSE(a.hasValuedBuff(SpellClass::Vegetable));
}

TEST_F(SpellDirectorTest, AHomingMissileOnItsOwnTargetStaysAndGoesAfterFourSeconds) {
    engine::GameObject* go = engine::GameObject::create("Missile");
    go->transform()->setPosition({2, 2, 0});
    auto* missile = go->addComponent<ProjectileHero>();
    // Target and position are the same point, so there is no direction to fly in. The test sets no
    // lifetime: the missile is still active after 2 s and gone after 4.1 s.
    missile->setData(nullptr, 0, {2, 2, 0});
    stepSeconds(2);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 2);
    EXPECT_TRUE(go->activeSelf());
    stepSeconds(2.1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SpellDirectorTest, ASpellBlastsColliderIsOnForThreeRunFramesOnce) {
    engine::GameObject* go = engine::GameObject::create("Blast");
    engine::GameObject* area = engine::GameObject::create("Area", go->transform());
    area->setActive(false);
    auto* blast = go->addComponent<SpellSpineExplosion>();
    blast->colliderTrigger = area;
    blast->setData(nullptr, 0, {});
    // Six steps are far shorter than this 2 s life, so the collider goes off by its own frame
    // count and not because the blast ended.
    blast->setLifetime(2);
    std::vector<bool> on;
    for (int i = 0; i < 6; ++i) {
        step();
        on.push_back(area->activeSelf());
    }
    EXPECT_EQ(on, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(SpellDirectorTest, ASpellMissileEndsByHitsOnlyWithAPositiveCount) {
    engine::GameObject* go = engine::GameObject::create("Missile");
    auto* missile = go->addComponent<TestSpellMissile>();
    missile->setData(nullptr, 0, {5, 0, 0});
    EXPECT_EQ(missile->direction().sqrMagnitude(), 0.0f) << "a concrete spell gives the direction";
    missile->setLifetime(3);
    // A count of -1 never runs out, so the hit leaves the lifetime at 3. With a count of 1 the hit
    // uses up the last one and sets the lifetime to 0. Both hits pass a null enemy, so only the
    // count decides.
    missile->setPenetrationLeft(-1);
    missile->onHitEnemy(nullptr);
    EXPECT_FLOAT_EQ(missile->lifeTime(), 3);
    missile->setPenetrationLeft(1);
    missile->onHitEnemy(nullptr);
    EXPECT_FLOAT_EQ(missile->lifeTime(), 0);
    EXPECT_TRUE(go->activeSelf()) << "it stays active";
}

}  // namespace
}  // namespace game
