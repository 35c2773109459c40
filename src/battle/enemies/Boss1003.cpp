/*
 * The first skill leaps from a recorded home point to a hero and returns on completion. Later
 * skills start a blast on the boss itself, then a second one at the impact, at the hero's centre
 * stored by the trigger.
 */
#include "src/battle/enemies/Boss1003.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/CharacterProjectileModel.h"

namespace game {

void Boss1003::useSkill(Callback onComplete) {
    Enemy::useSkill(std::move(onComplete));
    if (currentSkillIndex <= 0) homePoint = transform()->position();
}

void Boss1003::onTriggerSpineEventSkill() {
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (!hero) return;
    targetPoint = EnemySkill::centre(hero);
    const int k = currentSkillIndex;
    if (k < 1) {
        EnemySkill::moveTo(this, targetPoint, kLeapSeconds);
        return;
    }
    // Attached to centerPoint, when there is one, so that the blast follows the boss. Its lifetime
    // is always that of skill index 1, while the explosion chosen still depends on k.
    if (CharacterProjectileModel* blast = getExplosion(k + 1, getSkillLifetime(1), EnemySkill::centre(this)))
        if (centerPoint) blast->transform()->setParent(centerPoint, true);
}

void Boss1003::onSkillImpactEvent() {
    if (!EnemySkill::randomHero()) return;
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), targetPoint);
}

void Boss1003::onCompleteSkill() {
    Enemy::onCompleteSkill();
    if (currentSkillIndex < 1) transform()->setPosition(homePoint);
}

}  // namespace game
