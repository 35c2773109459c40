/*
 * Runs the jump as a tween sequence linked to the hero's object, while the blast on itself and the
 * heal happen at once, in the event call.
 */
#include "src/battle/heroes/Hero35.h"

#include "engine/tween/Tweens.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero35::onTriggerSpineEventSkill() {
    const engine::Vector3 target = getSkillTargetPosition();
    // Read before the sequence starts, so the way back ends where the hero stood.
    const engine::Vector3 home = transform()->position();
    const float lifeTime = getSkillLifetime(currentSkillIndex);
    // The Ref reads absent once the hero is destroyed, so a late callback does nothing.
    engine::Ref<Hero35> self(this);
    engine::Tweens::sequence()
        .append(engine::Tweens::doMove(transform(), {target.x - 0.5f, target.y, 0}, kMoveSeconds))
        .appendCallback([self, lifeTime, target] { if (self) self->getExplosion(1, lifeTime, target); })
        .appendInterval(kHoldSeconds)
        .append(engine::Tweens::doMove(transform(), home, kMoveSeconds))
        .setLink(gameObject());
    getExplosion(0, lifeTime, RosterSkill::centre(this));
    healHp(attackPower * getValueSkill(2, 0), false);
}

}  // namespace game
