/*
 * Fires the skill missile from the spawn point, or the body centre without one, and gives it its
 * own speed.
 */
#include "src/battle/heroes/HeroRobin.h"

#include "src/battle/heroes/RosterSkill.h"
#include "src/battle/projectiles/CharacterProjectileModel.h"

namespace game {

void HeroRobin::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    const engine::Vector3 from = spawnPoint ? spawnPoint->position() : RosterSkill::centre(this);
    CharacterProjectileModel* missile = RosterSkill::projectile(this, currentSkillIndex, getSkillLifetime(currentSkillIndex), from, getSkillTargetPosition());
    // The missile is null once no enemy is left, so it is tested before its speed is replaced.
    if (missile) missile->setProjectileSpeed(kMissileSpeed);
}

}  // namespace game
