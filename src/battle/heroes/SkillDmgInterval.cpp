/*
 * Switches the collider on and off on the run clock so that one object can hit repeatedly.
 */
#include "src/battle/heroes/SkillDmgInterval.h"

#include "src/board/run/GameHelper.h"

namespace game {

void SkillDmgInterval::setData(Character* character, engine::Vector3 targetPosition) {
    windowCount_ = 0;
    SkillExplosion::setData(character, targetPosition);
}

void SkillDmgInterval::updateCollider() {
    const float now = GameHelper::time();
    if (isColliderOn() && now >= colliderOnTime() + kDamageWindow) {
        setColliderEnabled(false);
        if (dmgIntervalCount > 0) ++windowCount_;
    }
    // The interval runs from opening to opening. With dmgIntervalCount 2, the count of closed
    // windows reaches 3 and stops a fourth; with 0 it never rises, so windows keep opening.
    if (!isColliderOn() && age() >= collisionDelayOffset && windowCount_ <= dmgIntervalCount &&
        now >= colliderOnTime() + damageInterval) {
        setColliderOnTime(now);
        setColliderEnabled(true);
    }
}

}  // namespace game
