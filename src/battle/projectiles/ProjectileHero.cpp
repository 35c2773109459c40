/*
 * Steers a spell missile towards its fixed target point, after the base has aged it on the same
 * run clock.
 */
#include "src/battle/projectiles/ProjectileHero.h"

#include "engine/core/GameObject.h"
#include "src/board/run/GameHelper.h"

namespace game {

void ProjectileHero::onFrame() {
    ProjectileModel::onFrame();
    moveStep();
}

void ProjectileHero::moveStep() {
    // Taken afresh each step, so the missile turns back if it passes the point. A frame of 0.02 s
    // moves it 0.16 units.
    movementDirection_ = directionFromHere();
    transform()->setPosition(transform()->position() + movementDirection_ * (kSpeed * GameHelper::deltaTime()));
}

void ProjectileHero::onLifetimeEnd() {
    gameObject()->setActive(false);
    transform()->setLocalPosition({});
    setLifetime(0);
}

}  // namespace game
