/*
 * At the skill event, draws random party units, with value 1 of skill 0 as the count, and treats
 * them in turn.
 */
#include "src/battle/heroes/Hero23.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero23::onTriggerSpineEventSkill() {
    const float lifeTime = getSkillLifetime(currentSkillIndex);
    for (HeroBattleToon* unit : RosterSkill::randomPartyUnits(getValueSkill(1, 0))) {
        getExplosion(0, lifeTime, RosterSkill::centre(unit));
        RosterSkill::cleanse(unit);
    }
}

}  // namespace game
