/*
 * Moves, buffs and strikes in useSkill, then undoes the move in onCompleteSkill; dashed_ links the
 * two and tells whether there was an enemy to dash to.
 */
#include "src/battle/heroes/Hero41.h"

#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero41::useSkill(Callback onComplete) {
    Character::useSkill(std::move(onComplete));
    // Saved before the move below, or the hero would later be sent back to the enemy's side.
    homePosition = transform()->position();
    // No enemy left to dash to: the hero stays and strikes nothing.
    Enemy* enemy = RosterSkill::randomEnemy();
    dashed_ = enemy != nullptr;
    if (!enemy) return;
    const engine::Vector3 at = RosterSkill::centre(enemy);
    transform()->setPosition({at.x - 0.5f, at.y, 0});
    RosterSkill::atkBuff(this, getValueSkill(2, 0), getValueSkill(3, 0));
    getExplosion(1, getSkillLifetime(currentSkillIndex), getSkillTargetPosition());
}

void Hero41::onCompleteSkill() {
    HeroBattleToon::onCompleteSkill();
    if (dashed_) transform()->setPosition(homePosition);
    dashed_ = false;
}

}  // namespace game
