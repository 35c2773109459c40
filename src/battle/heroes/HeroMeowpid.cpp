/*
 * Makes the first blast on the skill event and leaves the second to a delayed call.
 */
#include "src/battle/heroes/HeroMeowpid.h"

#include "src/battle/heroes/RosterSkill.h"
#include "src/core/components/ComponentExtensions.h"

namespace game {

void HeroMeowpid::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    getExplosion(currentSkillIndex, getSkillLifetime(currentSkillIndex), RosterSkill::centre(this));
    engine::Ref<HeroMeowpid> self(this);
    ComponentExtensions::invokeDelayed(this, kSecondBlastDelay, [self] {
        if (self) self->explodeAtSkillTarget();
    });
}

// The opponent check is repeated because the last enemy may fall during the 0.45 s wait, and the
// skill target is read at this moment.
void HeroMeowpid::explodeAtSkillTarget() {
    if (!hasOpponent()) return;
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), getSkillTargetPosition());
}

}  // namespace game
