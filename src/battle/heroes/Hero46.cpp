/*
 * Gives a random group, sized by value 0 of skill 0, the whole treatment unit by unit at the skill
 * event.
 */
#include "src/battle/heroes/Hero46.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero46::onTriggerSpineEventSkill() {
    const float lifeTime = getSkillLifetime(currentSkillIndex);
    for (HeroBattleToon* unit : RosterSkill::randomPartyUnits(getValueSkill(0, 0))) {
        getExplosion(0, lifeTime, RosterSkill::centre(unit));
        RosterSkill::removeBadEffects(unit);
        RosterSkill::shield(unit, getValueSkill(1, 0));
        // A share of the unit's own max hp, not of this hero's.
        unit->healHp(getValueSkill(2, 0), true);
        RosterSkill::atkSpeedBuff(unit, getValueSkill(3, 0), getValueSkill(4, 0));
    }
}

}  // namespace game
