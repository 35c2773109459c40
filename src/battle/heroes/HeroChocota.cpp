/*
 * Fires on the skill's animation event without asking for an opponent, and derives the aim point
 * from its own centre.
 */
#include "src/battle/heroes/HeroChocota.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void HeroChocota::onTriggerSpineEventSkill() {
    const engine::Vector3 from = RosterSkill::centre(this);
    RosterSkill::projectile(this, currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), from,
                            {from.x + 5, from.y, 0});
}

}  // namespace game
