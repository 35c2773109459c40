#include "src/battle/heroes/HeroRanged.h"

#include "src/battle/enemies/Enemy.h"
#include "src/battle/projectiles/ProjectilePooler.h"

namespace game {

void HeroRanged::onAttackHitEvent() { shootBasicBullet(); }

engine::Vector3 HeroRanged::getBasicBulletTarget() const {
    const Enemy* target = enemyTarget();
    // A target that fell during the swing is not shot at, even before the death event clears it.
    if (!target || !target->isAlive || !target->centerPoint) return {};
    return target->centerPoint->position();
}

void HeroRanged::shootBasicBullet() {
    const engine::Vector3 to = getBasicBulletTarget();
    if (to.sqrMagnitude() < 1e-10f) return;
    const engine::Vector3 from = spawnPoint ? spawnPoint->position() : to;
    if (ProjectilePooler* pooler = ProjectilePooler::instance()) pooler->pullBulletBasic(this, from, to);
}

}  // namespace game
