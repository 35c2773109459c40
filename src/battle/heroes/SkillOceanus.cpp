/*
 * Lands the interval hit first, then heals the caster by that hit's damage times its skill value
 * (2, 0).
 */
#include "src/battle/heroes/SkillOceanus.h"

#include "src/battle/heroes/SkillHeal.h"
#include "src/battle/units/Character.h"

namespace game {

void SkillOceanus::applyHit(Character* target, DamageInfo damageInfo) {
    SkillDmgInterval::applyHit(target, damageInfo);
    if (Character* caster = character())
        SkillHeal::healCaster(caster, caster->getValueSkill(2, 0) * static_cast<float>(damageInfo.damage()));
}

}  // namespace game
