/*
 * Both the object and the lifetime are those of index 0, whatever currentSkillIndex says.
 */
#include "src/battle/enemies/Enemy102.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Enemy102::onTriggerSpineEventSkill() {
    getProjectileExplosion(0, getSkillLifetime(0), EnemySkill::spawn(this), getSkillTargetPosition());
}

}  // namespace game
