/*
 * The skill event launches object 0 with the current skill's lifetime, and does nothing when no
 * hero is found.
 */
#include "src/battle/enemies/Enemy104.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Enemy104::onTriggerSpineEventSkill() {
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (hero) getProjectileExplosion(0, getSkillLifetime(currentSkillIndex), EnemySkill::spawn(this), EnemySkill::centre(hero));
}

}  // namespace game
