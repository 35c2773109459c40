#pragma once
// The base of spell missiles that stay active at the end of their life and only go back to their place;
// a concrete spell gives the lifetime and the direction.
#include "src/battle/projectiles/ProjectileModel.h"

namespace game {

class Enemy;

class SpellProjectile : public ProjectileModel {
public:
    // A negative penetration never ends the missile by hits.
    virtual void onHitEnemy(Enemy* enemy);
    virtual void updateDirection() { movementDirection_ = directionFromHere(); }

protected:
    void onLifetimeEnd() override;
    float getLifetime() const override { return 0; }
    engine::Vector3 getDirectionToTarget() const override { return {}; }
};

}  // namespace game
