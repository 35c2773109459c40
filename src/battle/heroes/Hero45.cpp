/*
 * Fires projectile 1 at the skill event, from the hero's centre if spawnPoint is absent, and buffs
 * only after the base has finished the skill.
 */
#include "src/battle/heroes/Hero45.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero45::onTriggerSpineEventSkill() {
    const engine::Vector3 from = spawnPoint ? spawnPoint->position() : RosterSkill::centre(this);
    RosterSkill::projectile(this, 1, getSkillLifetime(currentSkillIndex), from, getSkillTargetPosition());
}

void Hero45::onCompleteSkill() {
    HeroBattleToon::onCompleteSkill();
    RosterSkill::atkBuff(this, getValueSkill(2, 0), getValueSkill(3, 0));
}

}  // namespace game
