/*
 * Answers the hit event with a pooled bullet instead of direct damage, and fires nothing at a dead
 * target or one without a centre point.
 */
#include "src/battle/enemies/EnemyRanged.h"

#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"

namespace game {

void EnemyRanged::onAttackHitEvent() {
    const HeroBattleToon* target = heroTarget();
    if (!target || !target->isAlive || !target->centerPoint) return;
    const engine::Vector3 to = target->centerPoint->position();
    // A centre within 0.00001 of the world origin counts as no target.
    if (to.sqrMagnitude() < 1e-10f) return;
    // Without a spawn point the bullet starts at the target's centre.
    const engine::Vector3 from = spawnPoint ? spawnPoint->position() : to;
    if (ProjectilePooler* pooler = ProjectilePooler::instance()) pooler->pullBulletBasic(this, from, to);
}

}  // namespace game
