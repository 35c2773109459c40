/*
 * Lands the base hit, then heals units drawn from the party, their number taken from a skill
 * value.
 */
#include "src/battle/heroes/SkillKaizen.h"

#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void SkillKaizen::applyHit(Character* target, DamageInfo damageInfo) {
    SkillExplosion::applyHit(target, damageInfo);
    Character* caster = character();
    if (!caster) return;
    // The amount is not split: with a share of 0.1 and a hit of 200, each drawn unit heals 20.
    const float heal = caster->getValueSkill(2, 0) * static_cast<float>(damageInfo.damage());
    for (HeroBattleToon* unit : RosterSkill::randomPartyUnits(caster->getValueSkill(3, 0))) {
        unit->healHp(heal, false);
        unit->applyEffectNoStack(EffectType::Health, 1, 1, nullptr);
    }
}

}  // namespace game
