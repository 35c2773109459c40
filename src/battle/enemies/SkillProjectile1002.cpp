/*
 * Pulls the explosion from the shared pooler at the projectile's current position; without a
 * pooler, or when the pull yields nothing, the result is null.
 */
#include "src/battle/enemies/SkillProjectile1002.h"

#include "src/battle/projectiles/ProjectilePooler.h"

namespace game {

CharacterProjectileModel* SkillProjectile1002::explode() {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    if (!pooler) return nullptr;
    CharacterProjectileModel* blast = pooler->pullExplosion(character(), kExplosionId, transform()->position());
    if (blast) blast->setLifetime(kExplosionLifetime);
    return blast;
}

}  // namespace game
