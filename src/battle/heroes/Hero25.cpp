/*
 * Fires projectile 0 with a fixed lifetime of 4, from the hero's own centre when spawnPoint is
 * absent.
 */
#include "src/battle/heroes/Hero25.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero25::onTriggerSpineEventSkill() {
    const engine::Vector3 from = spawnPoint ? spawnPoint->position() : RosterSkill::centre(this);
    RosterSkill::projectile(this, 0, 4.0f, from, getSkillTargetPosition());
}

}  // namespace game
