/*
 * Ends the missile on the hit that leaves no penetration: with 2, the second hit ends it; with 0,
 * the first does.
 */
#include "src/battle/projectiles/SpellProjectile.h"

namespace game {

void SpellProjectile::onHitEnemy(Enemy* /*enemy*/) {
    if (penetrationLeft() > 0) decrementPenetration();
    if (penetrationLeft() != 0) return;
    beforeLifetimeEnd();
    onLifetimeEnd();
}

void SpellProjectile::onLifetimeEnd() {
    transform()->setLocalPosition({});
    setLifetime(0);
}

}  // namespace game
