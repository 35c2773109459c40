/*
 * Fires on the skill event from the body centre, not the spawn point, and only with an opponent
 * left.
 */
#include "src/battle/heroes/HeroJorvik.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void HeroJorvik::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    RosterSkill::projectile(this, currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), RosterSkill::centre(this),
                            getSkillTargetPosition());
}

}  // namespace game
