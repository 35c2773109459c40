/*
 * Strengthens and moves the hero in useSkill, releases the blasts at the skill event and returns
 * it from onFrame. If no enemy is found, dashed_ stays false and the event does nothing.
 */
#include "src/battle/heroes/Hero44.h"

#include "engine/tween/Tweens.h"
#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero44::useSkill(Callback onComplete) {
    Character::useSkill(std::move(onComplete));
    homePosition = transform()->position();
    Enemy* enemy = RosterSkill::randomEnemy();
    dashed_ = enemy != nullptr;
    if (!enemy) return;
    strikePosition = RosterSkill::centre(enemy);
    // The heal is a share of max hp: 0.2 on 500 gives 100.
    healHp(getValueSkill(2, 0), true);
    RosterSkill::atkSpeedBuff(this, getValueSkill(3, 0), getValueSkill(4, 0));
    engine::Tweens::doMove(transform(), {strikePosition.x - 0.75f, strikePosition.y, 0}, kRushSeconds).setLink(gameObject());
}

void Hero44::onTriggerSpineEventSkill() {
    if (!dashed_) return;
    strikeTime = gameTime();
    const float lifeTime = getSkillLifetime(currentSkillIndex);
    strikeExplosion = getExplosion(0, lifeTime, RosterSkill::centre(this));
    // Set before the battle check, so the hero still goes home when there is no battle to take
    // enemies from.
    waitingToReturn_ = true;
    GcBattle* battle = GcBattle::instance();
    if (!battle) return;
    // The loop walks a local list of Refs, so changes to the battle's own list during the blasts
    // cannot upset it.
    const std::vector<engine::Ref<Enemy>> enemies = battle->listEnemy();
    for (const auto& enemy : enemies)
        if (enemy && enemy->isAlive) getExplosion(1, lifeTime, RosterSkill::centre(enemy.get()));
}

void Hero44::onFrame() {
    HeroBattleToon::onFrame();
    if (waitingToReturn_ && gameTime() > strikeTime + kReturnSeconds) {
        transform()->setPosition(homePosition);
        strikeExplosion = {};
        waitingToReturn_ = false;
    }
}

}  // namespace game
