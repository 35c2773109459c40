/*
 * Splits the skill over three calls: useSkill picks the enemy and moves, the skill event strikes,
 * and onFrame brings the hero home. The event acts only if dashed_ says an enemy was found, and
 * waitingToReturn_ arms the return.
 */
#include "src/battle/heroes/Hero42.h"

#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero42::useSkill(Callback onComplete) {
    Character::useSkill(std::move(onComplete));
    homePosition = transform()->position();
    Enemy* enemy = RosterSkill::randomEnemy();
    dashed_ = enemy != nullptr;
    if (!enemy) return;
    strikePosition = RosterSkill::centre(enemy);
    transform()->setPosition({strikePosition.x - 0.5f, strikePosition.y, 0});
}

void Hero42::onTriggerSpineEventSkill() {
    if (!dashed_) return;
    strikeTime = gameTime();
    healHp(getValueSkill(2, 0), true);
    strikeExplosion = getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), strikePosition);
    waitingToReturn_ = true;
}

void Hero42::onFrame() {
    HeroBattleToon::onFrame();
    // A strike at 10 sends the hero home on the first frame past 10.35.
    if (waitingToReturn_ && gameTime() > strikeTime + kReturnSeconds) {
        transform()->setPosition(homePosition);
        strikeExplosion = {};
        waitingToReturn_ = false;
    }
}

}  // namespace game
