/*
 * At the skill event, releases explosion 1 for the current skill's lifetime.
 */
#include "src/battle/heroes/Hero33.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero33::onTriggerSpineEventSkill() {
    getExplosion(1, getSkillLifetime(currentSkillIndex), getSkillTargetPosition());
}

}  // namespace game
