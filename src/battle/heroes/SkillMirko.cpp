/*
 * Buffs the attack of randomly drawn party units when its data is set, before any hit, and knocks
 * back what it hits.
 */
#include "src/battle/heroes/SkillMirko.h"

#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void SkillMirko::setData(Character* character, engine::Vector3 targetPosition) {
    SkillExplosion::setData(character, targetPosition);
    if (!character) return;
    for (HeroBattleToon* unit : RosterSkill::randomPartyUnits(character->getValueSkill(2, 0)))
        RosterSkill::atkBuff(unit, character->getValueSkill(1, 0), character->getValueSkill(3, 0));
}

void SkillMirko::applyHit(Character* target, DamageInfo damageInfo) {
    // The base hit may destroy the target, so a Ref is held across it and tested before the
    // knockback.
    engine::Ref<Character> hit(target);
    SkillExplosion::applyHit(target, damageInfo);
    if (hit) hit->knockback(kKnockbackSpeed);
}

}  // namespace game
