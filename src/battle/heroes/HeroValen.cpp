/*
 * Redirects the inherited skill by overriding its target position, then heals by a fraction of max
 * HP.
 */
#include "src/battle/heroes/HeroValen.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

engine::Vector3 HeroValen::getSkillTargetPosition() const { return RosterSkill::centre(this); }

void HeroValen::onTriggerSpineEventSkill() {
    Character::onTriggerSpineEventSkill();
    healHp(getValueSkill(0, 0), true);
}

}  // namespace game
