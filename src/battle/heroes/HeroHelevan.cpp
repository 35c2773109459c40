/*
 * Draws one party unit, which may be the caster, for the blast and the shield, while the heal,
 * scaled from attack, goes to the caster.
 */
#include "src/battle/heroes/HeroHelevan.h"

#include "src/battle/heroes/RosterSkill.h"
#include "src/core/utils/ListUtils.h"

namespace game {

void HeroHelevan::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    HeroBattleToon* chosen = ListUtils::sampleOne(RosterSkill::partyUnits());
    if (!chosen) return;
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), RosterSkill::centre(chosen));
    healHp(attackPower * getValueSkill(0, 0), false);
    RosterSkill::shield(chosen, getValueSkill(1, 0));
}

}  // namespace game
