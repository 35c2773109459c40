/*
 * The trigger event stores a hero's centre as the target, and the impact event blasts that stored
 * point even if the hero has moved since. Only the first skill moves the boss, so only it records
 * and restores the home point.
 */
#include "src/battle/enemies/Boss1001.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Boss1001::useSkill(Callback onComplete) {
    Enemy::useSkill(std::move(onComplete));
    if (currentSkillIndex <= 0) homePoint = transform()->position();
}

void Boss1001::onTriggerSpineEventSkill() {
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (!hero) return;
    targetPoint = EnemySkill::centre(hero);
    const int k = currentSkillIndex;
    if (k < 1) EnemySkill::moveTo(this, targetPoint, kLeapSeconds);
    else getExplosion(k + 1, getSkillLifetime(k), targetPoint);
}

void Boss1001::onSkillImpactEvent() {
    // Drawn only to check that a hero is left; the blast does not aim at this one.
    if (!EnemySkill::randomHero()) return;
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), targetPoint);
}

void Boss1001::onCompleteSkill() {
    Enemy::onCompleteSkill();
    if (currentSkillIndex < 1) transform()->setPosition(homePoint);
}

}  // namespace game
