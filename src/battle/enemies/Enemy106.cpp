/*
 * The skill event fires from a point beside the enemy rather than from its spawn point.
 */
#include "src/battle/enemies/Enemy106.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Enemy106::onTriggerSpineEventSkill() {
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (!hero) return;
    const engine::Vector3 c = EnemySkill::centre(this);
    // A centre at x = 3 releases the missile at x = 8.
    getProjectileExplosion(0, getSkillLifetime(currentSkillIndex), {c.x + kReleaseOffset, c.y, 0}, EnemySkill::centre(hero));
}

}  // namespace game
