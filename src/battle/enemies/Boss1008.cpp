/*
 * The skill's animation event chooses the attack by currentSkillIndex: 0 launches a projectile, 1
 * and up set off an explosion.
 */
#include "src/battle/enemies/Boss1008.h"

#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void Boss1008::onTriggerSpineEventSkill() {
    const int k = currentSkillIndex;
    if (k >= 1) {
        // The drawn hero only decides whether there is a blast, not where it goes. Skill 1 uses
        // object 2 with the lifetime of skill 1.
        if (EnemySkill::randomHero()) getExplosion(k + 1, getSkillLifetime(k), EnemySkill::spawn(this));
        return;
    }
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (hero) getProjectileExplosion(0, kMissileLifetime, EnemySkill::spawn(this), EnemySkill::centre(hero));
}

}  // namespace game
