#pragma once
// A hero that hits from afar: its normal hit releases a basic bullet from the pool at the hero's spawn
// point, which deals the hero's attack when it touches an enemy.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class HeroRanged : public HeroBattleToon {
public:
    void onAttackHitEvent() override;
    void shootBasicBullet();
    // The target's centre, or the zero vector without a living target.
    engine::Vector3 getBasicBulletTarget() const;
};

}  // namespace game
