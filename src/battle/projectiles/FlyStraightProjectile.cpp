/*
 * Moves as the base does, then turns the object's right axis to the flight direction.
 */
#include "src/battle/projectiles/FlyStraightProjectile.h"

namespace game {

void FlyStraightProjectile::moveStep() {
    CharacterProjectileModel::moveStep();
    transform()->setRight(movementDirection());
}

}  // namespace game
