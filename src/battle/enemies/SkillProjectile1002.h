#pragma once
// A boss's skill missile whose explosion is always the boss's third skill object.
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillProjectile1002 : public SkillExplosion {
public:
    static constexpr int kExplosionId = 2;
    CharacterProjectileModel* explode() override;
};

}  // namespace game
