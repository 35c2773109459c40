/*
 * Does its whole work in useSkill, after the base has started the skill.
 */
#include "src/battle/heroes/Hero34.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero34::useSkill(Callback onComplete) {
    Character::useSkill(std::move(onComplete));
    for (HeroBattleToon* unit : RosterSkill::randomPartyUnits(getValueSkill(3, 0))) {
        getExplosion(0, 1.0f, RosterSkill::centre(unit));
        RosterSkill::atkBuff(unit, getValueSkill(1, 0), getValueSkill(2, 0));
        // A flat amount from this hero's attack power: 200 at a value of 0.5 heals 100.
        unit->healHp(attackPower * getValueSkill(0, 0), false);
    }
}

}  // namespace game
