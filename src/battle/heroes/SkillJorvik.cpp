/*
 * Lands the base hit first, then heals by skill value 1 times the record's damage: 0.2 of 50 gives
 * 10.
 */
#include "src/battle/heroes/SkillJorvik.h"

#include "src/battle/heroes/SkillHeal.h"
#include "src/battle/units/Character.h"

namespace game {

void SkillJorvik::applyHit(Character* target, DamageInfo damageInfo) {
    SkillExplosion::applyHit(target, damageInfo);
    if (Character* caster = character())
        SkillHeal::healCaster(caster, caster->getValueSkill(1, 0) * static_cast<float>(damageInfo.damage()));
}

}  // namespace game
