/*
 * Drives two sandbox units through walking, attacks, effects, skills and death without a board.
 * SetUp starts a run clock and makes the units each other's opponent. A test then adjusts base
 * values, calls setData on the units it needs and lets time pass. Two kinds of time matter: step
 * and stepSeconds advance frames even during a pause, while runFor waits for the run clock, which
 * a pause stops. Comparing them shows that attacks, effects and animations follow the run clock.
 * The last tests cover the pools that supply skill markers and blasts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SandboxUnit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/battle/projectiles/ParticleEffectSimulator.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/board/run/MetaSkillVisualEffectPooler.h"
#include "engine/resources/Template.h"

namespace {

using battletest::SandboxUnit;
using game::EffectType;
using game::GcQuorl;

// Two units on the run clock: a hero on the left and an enemy on the right.
class CharacterSandboxTest : public engine::testing::EngineFixture {
protected:
    GcQuorl* quorl = nullptr;
    SandboxUnit* hero = nullptr;
    SandboxUnit* enemy = nullptr;

    // Leaves setData to the tests, so that they can first change base attack, asset id or
    // opponent.
    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        quorl = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        quorl->hasSceneRollingDice = false;  // a sandbox without a board
        stepSeconds(1.2);  // the run starts: a frame, 0.1 s, then the clock waits its first second
        hero = SandboxUnit::make("Hero", 0, false);
        enemy = SandboxUnit::make("Enemy", 10, true);
        hero->opponent = enemy;
        enemy->opponent = hero;
    }
    float runTime() const { return quorl->time(); }
    // Counts run time and not frames: at 1/120 s a frame, 0.5 s takes about 60 steps, or 30 at
    // time scale 2. The guard ends the loop if the clock is paused and would never reach the
    // target.
    void runFor(float seconds) {
        const float until = runTime() + seconds;
        for (int guard = 0; runTime() < until && guard < 100000; ++guard) step();
    }
};

TEST_F(CharacterSandboxTest, RunClockAdvancesOnlyWhileNotPaused) {
    const float t0 = runTime();
    // Twelve frames of 1/120 s make 0.1 s.
    step(12);
    EXPECT_NEAR(runTime() - t0, 0.1f, 1e-4f);
    quorl->pause();
    // A pause leaves deltaTime at its last value instead of zero, so code that must stand still
    // has to heed the pause and not rely on a zero delta.
    const float delta = quorl->deltaTime();
    step(30);
    EXPECT_EQ(runTime(), t0 + (runTime() - t0));
    EXPECT_NEAR(runTime() - t0, 0.1f, 1e-4f);
    EXPECT_EQ(quorl->deltaTime(), delta);
    quorl->resume();
    game::GameHelper::setTimeScale(2);
    step(12);
    // The 0.1 s from before the pause plus twelve frames at double speed, 0.2 s, gives 0.3 s.
    EXPECT_NEAR(runTime() - t0, 0.3f, 1e-4f);
    // The scale is set through a static call and not on this run, so the test puts it back before
    // it ends.
    game::GameHelper::setTimeScale(1);
}

TEST_F(CharacterSandboxTest, HeroWalksIntoRangeAndStops) {
    // Without attack power the enemy cannot cut the hero's walk short.
    enemy->baseAttack = 0;
    hero->setData();
    enemy->setData();
    enemy->speed = 0;  // the enemy stands
    runFor(0.5f);
    const float x1 = hero->transform()->position().x;
    EXPECT_GT(x1, 0.5f);  // walking at 4 u/s
    EXPECT_FALSE(hero->targetReached() && x1 < 1);
    // In 3.5 s at 4 units a second the hero could cover 14 units, more than the 10 between them.
    // If it failed to stop it would pass the enemy and the gap would turn negative.
    runFor(3);
    const float gap = enemy->transform()->position().x - hero->transform()->position().x;
    EXPECT_LE(gap, hero->attackRange + 1e-3f);
    EXPECT_GT(gap, 0);
}

TEST_F(CharacterSandboxTest, NormalHitLandsOnTheAnimationEvent) {
    enemy->transform()->setPosition({1, 0, 0});
    enemy->baseAttack = 0;
    hero->setData();
    enemy->setData();
    // The attack starts once both are in range; its hit comes 0.25 s into the 0.5 s animation.
    int frames = 0;
    // Leaves on the first frame that shows the attack animation, which becomes time zero for the
    // waits below. The loop can also run out of frames, so the animation is asserted again after
    // it.
    while (hero->hitsDealt == 0 && frames < 1000) {
        step();
        ++frames;
        if (hero->spineAnimation->currentSpineAnimation() == &hero->spineAnimation->animAttack) {
            EXPECT_TRUE(enemy->damageTaken.empty());
            break;
        }
    }
    ASSERT_EQ(hero->spineAnimation->currentSpineAnimation(), &hero->spineAnimation->animAttack);
    // 0.2 s is still short of the hit at 0.25 s; the next wait goes to 0.3 s, just past it.
    stepSeconds(0.2);
    EXPECT_TRUE(enemy->damageTaken.empty());
    stepSeconds(0.1);
    ASSERT_EQ(enemy->damageTaken.size(), 1u);
    EXPECT_EQ(enemy->damageTaken[0], 10);
    // Health of 100 less a base attack of 10.
    EXPECT_FLOAT_EQ(enemy->hp, 90);
    EXPECT_TRUE(enemy->flashOn());
    EXPECT_EQ(enemy->spineAnimation->tint(), game::CharacterSpineModel::colorHit);
    // About 0.3 s after the hit the flash and tint must be gone.
    runFor(0.25f);
    EXPECT_FALSE(enemy->flashOn());
    EXPECT_EQ(enemy->spineAnimation->tint(), game::CharacterSpineModel::colorDefault);
    // One attack a second.
    runFor(2.1f);
    // Some 2.65 s have passed since the first attack began. Hits at 0.25, 1.25 and 2.25 s make
    // three, and the next is not due until 3.25 s.
    EXPECT_EQ(hero->hitsDealt, 3);
}

TEST_F(CharacterSandboxTest, CriticalHitStaggersAnIdleVictimOnly) {
    enemy->opponent = nullptr;  // stands idle
    hero->setData();
    enemy->setData();
    step();
    // A critical hit on an idle unit: the hit animation and a stagger in place.
    const float x = enemy->transform()->position().x;
    // The hit is handed over directly. The hero is still well out of range, so no attack of its
    // own can disturb the check.
    enemy->takeDamage(hero, game::DamageInfo::make(5, game::Elemental::None).setIsCritical(true), EffectType::None);
    EXPECT_EQ(enemy->spineAnimation->currentSpineAnimation(), &enemy->spineAnimation->animHitting);
    EXPECT_TRUE(enemy->repellingNow());
    stepSeconds(0.35);
    EXPECT_FALSE(enemy->repellingNow());
    EXPECT_EQ(enemy->spineAnimation->currentSpineAnimation(), &enemy->spineAnimation->animIdle);
    // A stagger counts as repelling but must not shift the unit, unlike a knockback.
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, x);
    // A non-critical hit never staggers; the tint still comes on.
    enemy->takeDamage(hero, game::DamageInfo::make(5, game::Elemental::None), EffectType::None);
    EXPECT_FALSE(enemy->repellingNow());
    EXPECT_TRUE(enemy->flashOn());
}

TEST_F(CharacterSandboxTest, CriticalFactorFromTheAttacker) {
    enemy->transform()->setPosition({1, 0, 0});
    // A rate of 2 makes each hit critical, so the result does not depend on the random roll.
    hero->baseCritRate = 2;  // every roll is below it
    hero->baseCritDamage = 0.5f;
    enemy->baseAttack = 0;
    hero->setData();
    enemy->setData();
    for (int i = 0; i < 400 && enemy->damageTaken.empty(); ++i) step();
    ASSERT_FALSE(enemy->damageTaken.empty());
    // The critical bonus is added to the whole hit: 10 * (1 + 0.5) = 15.
    EXPECT_EQ(enemy->damageTaken[0], 15);
    EXPECT_TRUE(hero->isCritHit);
}

TEST_F(CharacterSandboxTest, DamageOverTimeTicksOncePerSecond) {
    enemy->opponent = nullptr;
    hero->opponent = nullptr;  // only the poison hurts
    hero->setData();
    enemy->setData();
    // Ticks are spaced from the last one, so this wait lets the first poison tick come at once.
    runFor(1.1f);  // more than a second since the last (no) tick
    enemy->applyEffectNoStack(EffectType::Poison, 7, 3.5f, hero);
    step();
    ASSERT_EQ(enemy->damageTaken.size(), 1u);  // the first tick at once
    EXPECT_EQ(enemy->damageTaken[0], 7);
    runFor(0.9f);
    EXPECT_EQ(enemy->damageTaken.size(), 1u);
    // 1.1 s after the poison began, the second tick is due.
    runFor(0.2f);
    EXPECT_EQ(enemy->damageTaken.size(), 2u);
    // A shorter second application keeps the longer one.
    enemy->applyEffectNoStack(EffectType::Poison, 7, 0.5f, hero);
    runFor(3);
    // The poison lasts 3.5 s, with ticks near 0, 1, 2 and 3 s. Had the 0.5 s application replaced
    // it, it would have ended near 1.6 s with two ticks.
    EXPECT_EQ(enemy->damageTaken.size(), 4u);
    EXPECT_FALSE(enemy->isEffectActivating(EffectType::Poison));
    // Four ticks of 7 take 28, which leaves 72.
    EXPECT_FLOAT_EQ(enemy->hp, 100 - 4 * 7);
}

TEST_F(CharacterSandboxTest, KnockbackCutsALiftAndSetsTheUnitDown) {
    hero->setData();
    enemy->setData();
    step();
    enemy->applyEffectNoStack(EffectType::Tornado, 0, 2, hero);
    stepSeconds(0.15);
    EXPECT_NEAR(enemy->transform()->localPosition().y, game::Character::kTornadoHeight, 1e-4f);
    EXPECT_TRUE(enemy->repellingNow());
    const float x = enemy->transform()->position().x;
    enemy->applyEffectNoStack(EffectType::Knockback, 0, 2, hero);
    // The drop to the ground happens within the call, before a frame passes.
    EXPECT_EQ(enemy->transform()->localPosition().y, 0);
    stepSeconds(0.2);
    // The lift was to last 2 s, so a routine still running would hold the unit up here.
    EXPECT_EQ(enemy->transform()->localPosition().y, 0);
    EXPECT_NE(enemy->transform()->position().x, x);  // pushed away from the side it faces
    stepSeconds(0.3);
    // Only 0.65 s have passed since the lift began, so the unit is free because the lift was
    // cancelled and the knockback ended, not because the lift ran out.
    EXPECT_FALSE(enemy->repellingNow());
}

TEST_F(CharacterSandboxTest, LiftGoesUpHoldsAndComesDown) {
    hero->setData();
    enemy->setData();
    step();
    enemy->applyEffectNoStack(EffectType::Tornado, 0, 1, hero);
    stepSeconds(0.15);
    EXPECT_NEAR(enemy->transform()->localPosition().y, 4, 1e-4f);
    quorl->pause();
    // Three seconds is longer than the whole lift, so a hold timed by frames would be over by now.
    stepSeconds(3);  // the hold stands still while paused
    EXPECT_NEAR(enemy->transform()->localPosition().y, 4, 1e-4f);
    quorl->resume();
    // With the 0.15 s before the pause this makes 1.45 s, enough for the rise, the 1 s hold and
    // the descent.
    runFor(1.3f);
    EXPECT_NEAR(enemy->transform()->localPosition().y, 0, 1e-4f);
    EXPECT_FALSE(enemy->repellingNow());
}

TEST_F(CharacterSandboxTest, BossIgnoresKnockbackAndLift) {
    enemy->asset.id = 1001;
    hero->setData();
    enemy->setData();
    step();
    enemy->applyEffectNoStack(EffectType::Tornado, 0, 1, hero);
    enemy->applyEffectNoStack(EffectType::Knockback, 0, 2, hero);
    // Both moves are refused at the call, so no repelling state is left behind to block the boss's
    // battle loop.
    EXPECT_FALSE(enemy->repellingNow());
    enemy->applyEffectNoStack(EffectType::Stun, 1, 1, hero);
    EXPECT_FLOAT_EQ(enemy->effectBehaviourContainer->localScale().x, 3);
    // The id changes without another setData, so the marker scale must be worked out anew when an
    // effect is applied: 3 for the boss, 1.8 for this enemy and 1 for a hero.
    enemy->asset.id = 500;
    enemy->applyEffectNoStack(EffectType::Stun, 1, 2, hero);
    EXPECT_FLOAT_EQ(enemy->effectBehaviourContainer->localScale().x, 1.8f);
    hero->applyEffectNoStack(EffectType::Stun, 1, 2, enemy);
    EXPECT_FLOAT_EQ(hero->effectBehaviourContainer->localScale().x, 1);
}

TEST_F(CharacterSandboxTest, TheHeroHelpersUnitLookupsReadTheUnit) {
    hero->setData();
    enemy->setData();
    step();
    EXPECT_TRUE(game::HeroHelper::getBadEffects(*hero).empty());
    hero->applyEffectNoStack(EffectType::Frozen, 1, 1, nullptr);
    hero->applyEffectNoStack(EffectType::Stun, 1, 1, nullptr);
    EXPECT_EQ(game::HeroHelper::getBadEffects(*hero), (std::vector<EffectType>{EffectType::Stun, EffectType::Frozen}))
        << "in the fixed order, whatever the order they came in";
    // The cast gives the null pointer a type, which picks the overload that takes a unit. Without
    // a unit the value is 0.
    EXPECT_EQ(game::HeroHelper::getValueSkill(static_cast<const game::Character*>(nullptr), 0, 0), 0.0f);
    hero->elemental = game::Elemental::Fire;
    enemy->elemental = game::Elemental::Earth;
    // The unit overload must agree with the one that takes the two elements, attacker first.
    EXPECT_EQ(game::HeroHelper::getElementalBuffValue(*hero, *enemy), game::HeroHelper::getElementalBuffValue(game::Elemental::Fire, game::Elemental::Earth));
    EXPECT_GT(game::HeroHelper::getElementalBuffValue(*hero, *enemy), 0.0f) << "fire beats earth";
}

TEST_F(CharacterSandboxTest, FreezeHoldsThroughAPauseAndEndsOnTheRunClock) {
    enemy->transform()->setPosition({1, 0, 0});
    enemy->baseAttack = 0;
    hero->setData();
    enemy->setData();
    step();
    hero->applyEffectNoStack(EffectType::Frozen, 1, 1, nullptr);
    EXPECT_TRUE(hero->isFreezing());
    // A freeze stops the unit twice over: zero speed keeps it in place and a zero time scale holds
    // its animation, so no attack event can fire.
    EXPECT_EQ(hero->speed, 0);
    EXPECT_EQ(hero->spineAnimation->skeletonAnimation->timeScale, 0);
    runFor(0.5f);
    quorl->pause();
    // Five seconds of frames would outlast the 1 s freeze if it did not follow the run clock.
    stepSeconds(5);
    EXPECT_TRUE(hero->isFreezing());
    EXPECT_EQ(hero->hitsDealt, 0);
    quorl->resume();
    // 0.5 s before the pause and 0.6 s after it make 1.1 s, just past the end of the freeze.
    runFor(0.6f);
    EXPECT_FALSE(hero->isFreezing());
    EXPECT_FLOAT_EQ(hero->speed, 4);
    EXPECT_EQ(hero->spineAnimation->skeletonAnimation->timeScale, 1);
}

TEST_F(CharacterSandboxTest, PauseFreezesTheFigureAndItsEvents) {
    enemy->transform()->setPosition({1, 0, 0});
    enemy->baseAttack = 0;
    hero->setData();
    enemy->setData();
    for (int i = 0; i < 400; ++i) {
        step();
        if (hero->spineAnimation->currentSpineAnimation() == &hero->spineAnimation->animAttack) break;
    }
    ASSERT_EQ(hero->spineAnimation->currentSpineAnimation(), &hero->spineAnimation->animAttack);
    // The pause comes as the attack begins, before its hit event at 0.25 s.
    quorl->pause();
    EXPECT_EQ(hero->spineAnimation->skeletonAnimation->timeScale, 0);
    stepSeconds(2);
    EXPECT_TRUE(enemy->damageTaken.empty());
    quorl->resume();
    EXPECT_EQ(hero->spineAnimation->skeletonAnimation->timeScale, 1);
    // The animation resumes where it stopped, so 0.3 s is enough to reach the event, and the hit
    // lands once.
    stepSeconds(0.3);
    EXPECT_EQ(enemy->damageTaken.size(), 1u);
}

TEST_F(CharacterSandboxTest, DeathStopsEveryRoutine) {
    hero->setData();
    enemy->setData();
    enemy->speed = 0;
    runFor(0.3f);
    EXPECT_TRUE(hero->battleLoopRunning());
    // Both effects last 10 s, longer than the rest of the test, so if they end it is death that
    // ended them.
    hero->applyEffectNoStack(EffectType::Poison, 3, 10, enemy);
    hero->applyEffectNoStack(EffectType::Frozen, 1, 10, enemy);
    // 1000 damage against 100 health kills in one blow.
    hero->takeDamage(enemy, game::DamageInfo::make(1000, game::Elemental::None), EffectType::None);
    EXPECT_FALSE(hero->isAlive);
    EXPECT_EQ(hero->deaths, 1);
    EXPECT_FALSE(hero->battleLoopRunning());
    EXPECT_FALSE(hero->isEffectActivating(EffectType::Poison));
    EXPECT_FALSE(hero->isFreezing());
    EXPECT_EQ(hero->spineAnimation->skeletonAnimation->timeScale, 1);  // undone freeze
    EXPECT_EQ(hero->spineAnimation->currentSpineAnimation(), &hero->spineAnimation->animDie);
    EXPECT_FALSE(hero->centerPoint->gameObject()->activeSelf());
    const float x = hero->transform()->position().x;
    // Kept to show that the poison adds no further damage once the unit is dead.
    const std::size_t taken = hero->damageTaken.size();
    runFor(2);
    EXPECT_EQ(hero->transform()->position().x, x);
    EXPECT_EQ(hero->damageTaken.size(), taken);  // no tick on a dead unit
    hero->applyEffectNoStack(EffectType::Knockback, 0, 3, enemy);
    EXPECT_FALSE(hero->repellingNow());
    // The enemy's loop ends once it has no opponent.
    runFor(1.5f);
    // Nothing tells the enemy directly; its loop has to notice that the hero is gone.
    EXPECT_FALSE(enemy->battleLoopRunning());
    // A reset re-arms the unit, untinted.
    hero->setData();
    // setData is enough to bring a dead unit back: it restores the alive flag, the tint and the
    // centre point that death switched off.
    EXPECT_TRUE(hero->isAlive);
    EXPECT_EQ(hero->spineAnimation->tint(), game::CharacterSpineModel::colorDefault);
    EXPECT_TRUE(hero->centerPoint->gameObject()->activeSelf());
}

TEST_F(CharacterSandboxTest, MarkersComeFromTheRunPoolsAndGoBack) {
    // Stun alone gets a template, so that Burn below can show an effect without a marker.
    engine::Templates::add("templates/skill-visual-effects/Stun", [] { return engine::GameObject::create("StunMarker"); });
    auto* pooler = engine::GameObject::create("Markers")->addComponent<game::MetaSkillVisualEffectPooler>();
    enemy->asset.id = 2000;
    hero->setData();
    enemy->setData();
    enemy->applyEffectNoStack(EffectType::Stun, 1, 1, hero);
    engine::GameObject* marker = enemy->effectBehaviourPassive->marker(EffectType::Stun);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name(), "StunMarker");
    // A marker in use hangs under its unit, not under the pooler.
    EXPECT_EQ(marker->transform()->parent(), enemy->effectBehaviourPassive->transform());
    EXPECT_FLOAT_EQ(enemy->effectBehaviourContainer->localScale().x, 3);  // a boss's markers are larger
    // No template: no marker, and the effect still holds.
    enemy->applyEffectNoStack(EffectType::Burn, 1, 1, hero);
    EXPECT_EQ(enemy->effectBehaviourPassive->marker(EffectType::Burn), nullptr);
    EXPECT_TRUE(enemy->isEffectActivating(EffectType::Burn));
    enemy->effectBehaviourPassive->resetAllSkillEffects();
    // The marker is switched off and not destroyed, which makes it free for the next pull.
    EXPECT_FALSE(marker->activeSelf());
    hero->applyEffectNoStack(EffectType::Stun, 1, 1, enemy);
    EXPECT_EQ(hero->effectBehaviourPassive->marker(EffectType::Stun), marker);  // the same copy, moved
    // Counts pools, not copies: the failed Burn pull must not leave an empty pool behind.
    EXPECT_EQ(pooler->transform()->childCount(), 1);  // one pool, for the one name with a template
}

// Pulled by enum value, a marker comes from the pool of that value's name: the same pool a pull by name uses.
TEST_F(CharacterSandboxTest, AMarkerPulledByItsEnumValueComesFromThePoolOfItsName) {
    engine::Templates::add("templates/skill-visual-effects/Stun", [] { return engine::GameObject::create("StunMarker"); });
    auto* pooler = engine::GameObject::create("Markers")->addComponent<game::MetaSkillVisualEffectPooler>();
    engine::GameObject* byValue = pooler->pull(EffectType::Stun);
    ASSERT_NE(byValue, nullptr);
    EXPECT_EQ(byValue->name(), "StunMarker");
    // Switching a copy off is all it takes to release it; there is no call back to the pooler.
    byValue->setActive(false);
    EXPECT_EQ(pooler->pull(std::string_view("Stun")), byValue) << "the released copy is reused";
    EXPECT_EQ(pooler->pull(EffectType::Burn), nullptr) << "no template of that name";
    EXPECT_EQ(pooler->transform()->childCount(), 1);
}

TEST_F(CharacterSandboxTest, AttackBuffRefreshesAttackPowerBothWays) {
    hero->setData();
    enemy->setData();
    hero->applyEffectNoStack(EffectType::AtkBuff, 0.5f, 1, nullptr);
    // A buff of 0.5 adds half of the base attack, 10 * 1.5 = 15, and does so within the call. Once
    // the 1 s has run out the power must be worked out again, back to 10.
    EXPECT_FLOAT_EQ(hero->attackPower, 15);
    runFor(1.1f);
    EXPECT_FLOAT_EQ(hero->attackPower, 10);
}

TEST_F(CharacterSandboxTest, ChargedSkillCastsInsteadOfTheNormalAttack) {
    enemy->transform()->setPosition({1, 0, 0});
    enemy->baseAttack = 0;
    // The skill charges in 0.5 s, so it is soon ready while the units stand in range.
    hero->giveSkill(0.5f);
    hero->activeEffect = true;
    hero->effectPassive = EffectType::AtkSpeedBuff;
    hero->setData();
    enemy->setData();
    bool cast = false;
    for (int i = 0; i < 600 && !cast; ++i) {
        step();
        cast = hero->spineAnimation->isAnimatingSkill();
    }
    ASSERT_TRUE(cast);
    // The charge stays full while the skill is being cast.
    EXPECT_GE(hero->skillTimePercent(), 1.0f);
    stepSeconds(0.65);  // the 0.6 s skill animation completes
    // Charging starts over when the animation ends: about 0.05 s of 0.5 s is 0.1, under the limit
    // of 0.2.
    EXPECT_LT(hero->skillTimePercent(), 0.2f);
    // After the cast the unit may be waiting between attacks or already be in the next one; either
    // shows that normal attacks go on.
    EXPECT_TRUE(hero->attackFinished() || hero->spineAnimation->currentSpineAnimation() == &hero->spineAnimation->animAttack);
}

TEST_F(CharacterSandboxTest, UnitWithoutOpponentIdlesUntilItsNextBattle) {
    enemy->opponent = nullptr;
    enemy->setData();
    step(3);
    // Without an opponent the battle loop ends by itself.
    EXPECT_FALSE(enemy->battleLoopRunning());
    enemy->opponent = hero;
    hero->setData();
    // Setting an opponent does not restart a loop that has ended; beginBattle does.
    enemy->beginBattle();
    step(3);
    EXPECT_TRUE(enemy->battleLoopRunning());
}

TEST_F(CharacterSandboxTest, EffectsOnADeadUnitDoNothing) {
    hero->setData();
    enemy->setData();
    enemy->takeDamage(hero, game::DamageInfo::make(1e6, game::Elemental::None), EffectType::None);
    ASSERT_FALSE(enemy->isAlive);
    enemy->applyEffectNoStack(EffectType::Stun, 1, 5, hero);
    // The lift would move the unit and the stun would mark it, so each is checked by its own
    // state.
    enemy->applyEffectNoStack(EffectType::Tornado, 1, 5, hero);
    EXPECT_FALSE(enemy->isEffectActivating(EffectType::Stun));
    EXPECT_FALSE(enemy->repellingNow());
    // A second hit on a dead unit is dropped without a reaction.
    enemy->takeDamage(hero, game::DamageInfo::make(5, game::Elemental::None), EffectType::None);
    // The single entry is the killing blow, as the later hit is not recorded.
    EXPECT_EQ(enemy->damageTaken.size(), 1u);
}

TEST_F(CharacterSandboxTest, BarsShowHealthAndChargeAndHideOnDeath) {
    enemy->opponent = nullptr;
    hero->opponent = nullptr;
    hero->giveSkill(2);
    hero->setData();
    enemy->setData();
    runFor(1);
    // One second of a 2 s charge fills half the bar; the tolerance of 0.02 allows 0.04 s, about
    // five frames.
    EXPECT_NEAR(hero->progressBar->cdBar->value(), 0.5f, 0.02f);
    enemy->takeDamage(hero, game::DamageInfo::make(25, game::Elemental::None), EffectType::None);
    // 25 damage out of 100 health leaves 0.75, shown at once without a step.
    EXPECT_FLOAT_EQ(enemy->progressBar->hpBar->value(), 0.75f);
    EXPECT_FLOAT_EQ(enemy->progressBar->hpBar->fillSizeX(), 0.75f);
    enemy->takeDamage(hero, game::DamageInfo::make(100, game::Elemental::None), EffectType::None);
    EXPECT_FALSE(enemy->progressBar->gameObject()->activeSelf());
}

TEST_F(CharacterSandboxTest, SkillEventPlacesAPooledBlastThatGoesBackWhenItsLifeEnds) {
    // Counts how often the template is built, to tell at the end whether a new blast was made.
    int built = 0;
    // The name is made of kind, side, unit id and skill id, so the hero needs asset id 12 below
    // for its first skill to find this template.
    engine::Templates::add("Explosion/Hero/12/1", [&built] {
        ++built;
        auto* go = engine::GameObject::create("Blast");
        go->addComponent<game::CharacterProjectileModel>();
        go->addComponent<game::ParticleEffectSimulator>();
        return go;
    });
    auto* pooler = engine::GameObject::create("Projectiles")->addComponent<game::ProjectilePooler>();
    enemy->transform()->setPosition({1, 0, 0});
    enemy->baseAttack = 0;
    hero->asset.id = 12;
    hero->giveSkill(0.3f);
    hero->skillLifetime = 1;
    hero->setData();
    enemy->setData();
    game::CharacterProjectileModel* blast = nullptr;
    for (int i = 0; i < 600 && !blast; ++i) {
        step();
        // The pooler keeps one child for each pool, and the pool's children are its copies; an
        // active copy is a blast in use.
        for (engine::Transform* pool : pooler->transform()->children())
            for (engine::Transform* copy : pool->children())
                if (copy->gameObject()->activeSelf()) blast = copy->gameObject()->getComponent<game::CharacterProjectileModel>();
    }
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->character(), hero);
    EXPECT_EQ(blast->projectileId(), 1);
    EXPECT_EQ(blast->pathtKeys()[0], "Explosion");
    EXPECT_LE(blast->lifeTime(), 1.0f);
    // The blast is caught on the frame it appears, so hardly any of its 1 s life has run.
    EXPECT_GT(blast->lifeTime(), 0.9f);
    EXPECT_FLOAT_EQ(blast->transform()->position().x, hero->centerPoint->position().x);
    // Just over the 1 s life: the blast expires and is switched off, which returns it to its pool.
    runFor(1.05f);
    EXPECT_FALSE(blast->gameObject()->activeSelf());
    EXPECT_TRUE(blast->isExpired());
    const int before = built;
    // The other side gone: no blast.
    enemy->takeDamage(hero, game::DamageInfo::make(1e6, game::Elemental::None), EffectType::None);
    // With the opponent dead the request gives null before anything is built, so callers must be
    // ready for a null blast.
    EXPECT_EQ(hero->getExplosion(1, 1, {0, 0, 0}), nullptr);
    EXPECT_EQ(built, before);
}

TEST_F(CharacterSandboxTest, PoolKeysNameKindSideUnitAndSkill) {
    hero->asset.id = 7;
    enemy->asset.id = 42;
    // Hero 7 with skill 0 gives the four keys Projectile, hero side, 7 and 0.
    const auto h = game::ProjectilePooler::buildPathKeys(game::ProjectileKind::Projectile, hero, 0);
    const auto e = game::ProjectilePooler::buildPathKeys(game::ProjectileKind::Explosion, enemy, 3);
    EXPECT_EQ(h[0] + "/" + h[1] + "/" + h[2] + "/" + h[3], "Projectile/" + game::ProjectilePooler::heroSideName() + "/7/0");
    EXPECT_EQ(e[0] + "/" + e[1] + "/" + e[2] + "/" + e[3], "Explosion/" + game::ProjectilePooler::enemySideName() + "/42/3");
    // The side is part of the key, so a hero and an enemy with the same id must not end up sharing
    // a pool.
    EXPECT_NE(game::ProjectilePooler::heroSideName(), game::ProjectilePooler::enemySideName());
}

}  // namespace
