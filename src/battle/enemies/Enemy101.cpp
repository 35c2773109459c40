/*
 * The skill event hands over to the shared dash strike, timed by skill 0.
 */
#include "src/battle/enemies/Enemy101.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Enemy101::onTriggerSpineEventSkill() { EnemySkill::dashStrike(this, getSkillLifetime(0)); }

}  // namespace game
