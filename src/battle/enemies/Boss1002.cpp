/*
 * The first skill keeps the inherited ranged behaviour; later ones launch an exploding projectile
 * at a random hero's centre, or nothing when no hero is found.
 */
#include "src/battle/enemies/Boss1002.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Boss1002::onTriggerSpineEventSkill() {
    const int k = currentSkillIndex;
    if (k < 1) {
        Enemy::onTriggerSpineEventSkill();
        return;
    }
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (!hero) return;
    getProjectileExplosion(0, getSkillLifetime(k), EnemySkill::spawn(this), EnemySkill::centre(hero));
}

}  // namespace game
