/*
 * Works in three steps: the skill event picks the enemy and starts the rush, the impact event
 * strikes, and onFrame returns the hero and drops its hold on the blast.
 */
#include "src/battle/heroes/Hero43.h"

#include "engine/tween/Tweens.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero43::onTriggerSpineEventSkill() {
    homePosition = transform()->position();
    Enemy* enemy = RosterSkill::randomEnemy();
    dashed_ = enemy != nullptr;
    if (!enemy) return;
    strikePosition = RosterSkill::centre(enemy);
    RosterSkill::shield(this, getValueSkill(2, 0));
    engine::Tweens::doMove(transform(), {strikePosition.x - 0.5f, strikePosition.y, 0}, kRushSeconds).setLink(gameObject());
}

void Hero43::onSkillImpactEvent() {
    // With no enemy found there was no rush, so nothing to strike or return from.
    if (!dashed_) return;
    strikeTime = gameTime();
    // Uses the spot saved at the skill event, even if the enemy has moved since.
    strikeExplosion = getExplosion(1, getSkillLifetime(currentSkillIndex), strikePosition);
    waitingToReturn_ = true;
}

void Hero43::onFrame() {
    HeroBattleToon::onFrame();
    if (waitingToReturn_ && gameTime() > strikeTime + kReturnSeconds) {
        transform()->setPosition(homePosition);
        strikeExplosion = {};
        waitingToReturn_ = false;
    }
}

}  // namespace game
