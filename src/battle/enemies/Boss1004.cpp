/*
 * The trigger event picks a hero and stores its centre; the first skill leaps there, while later
 * ones blast at the boss's own position. The impact event then blasts the stored point.
 */
#include "src/battle/enemies/Boss1004.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Boss1004::useSkill(Callback onComplete) {
    Enemy::useSkill(std::move(onComplete));
    if (currentSkillIndex <= 0) homePoint = transform()->position();
}

void Boss1004::onTriggerSpineEventSkill() {
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (!hero) return;
    // Stored for every skill, since the impact blast needs it even when the boss stays put.
    targetPoint = EnemySkill::centre(hero);
    const int k = currentSkillIndex;
    if (k < 1) EnemySkill::moveTo(this, targetPoint, kLeapSeconds);
    else getExplosion(k + 1, getSkillLifetime(k), transform()->position());
}

void Boss1004::onSkillImpactEvent() {
    if (!EnemySkill::randomHero()) return;
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), targetPoint);
}

void Boss1004::onCompleteSkill() {
    Enemy::onCompleteSkill();
    // Only the leap recorded homePoint in useSkill, so other skills must not move the boss to it.
    if (currentSkillIndex < 1) transform()->setPosition(homePoint);
}

}  // namespace game
