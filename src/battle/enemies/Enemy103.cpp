/*
 * Its skill is the shared dash strike, with skill 0's duration as the object's lifetime.
 */
#include "src/battle/enemies/Enemy103.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Enemy103::onTriggerSpineEventSkill() { EnemySkill::dashStrike(this, getSkillLifetime(0)); }

}  // namespace game
