/*
 * Splits the skill into two blasts: the event makes the first and schedules the second, which
 * looks up its target when it runs.
 */
#include "src/battle/heroes/HeroLucia.h"

#include "src/battle/heroes/RosterSkill.h"
#include "src/core/components/ComponentExtensions.h"

namespace game {

void HeroLucia::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    getExplosion(currentSkillIndex, getSkillLifetime(currentSkillIndex), RosterSkill::centre(this));
    // The Ref is tested when the delay ends, because the unit may be gone by then.
    engine::Ref<HeroLucia> self(this);
    ComponentExtensions::invokeDelayed(this, kSecondBlastDelay, [self] {
        if (self) self->explodeAtSkillTarget();
    });
}

void HeroLucia::explodeAtSkillTarget() {
    if (!hasOpponent()) return;
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), getSkillTargetPosition());
}

}  // namespace game
