/*
 * The skill event draws one hero and sends all its missiles from the enemy's own centre.
 */
#include "src/battle/enemies/Enemy105.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Enemy105::onTriggerSpineEventSkill() {
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (!hero) return;
    const engine::Vector3 at = EnemySkill::centre(hero);
    const engine::Vector3 from = EnemySkill::centre(this);
    const float lifeTime = getSkillLifetime(currentSkillIndex);
    // With the hero's centre at y = 1, the aim heights are -0.2, 0.4, 1, 1.6 and 2.2.
    for (int i = -2; i <= 2; ++i)
        getProjectileExplosion(1, lifeTime, from, {at.x, at.y + kFanSpacing * static_cast<float>(i), 0});
}

}  // namespace game
