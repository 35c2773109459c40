/*
 * Sends a missile at the skill target if an opponent is left, from the body centre when there is
 * no spawn point.
 */
#include "src/battle/heroes/HeroFreka.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void HeroFreka::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    const engine::Vector3 from = spawnPoint ? spawnPoint->position() : RosterSkill::centre(this);
    RosterSkill::projectile(this, currentSkillIndex, getSkillLifetime(currentSkillIndex), from, getSkillTargetPosition());
}

}  // namespace game
