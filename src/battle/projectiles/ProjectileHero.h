#pragma once
// A spell missile that homes on a fixed point at 8 units a second for 4 s, slowing to a stop on it.
#include "src/battle/projectiles/ProjectileModel.h"

namespace game {

class ProjectileHero : public ProjectileModel {
public:
    static constexpr float kSpeed = 8.0f;
    static constexpr float kLifetime = 4.0f;

protected:
    void onFrame() override;
    virtual void moveStep();
    void onLifetimeEnd() override;
    float getLifetime() const override { return kLifetime; }
};

}  // namespace game
