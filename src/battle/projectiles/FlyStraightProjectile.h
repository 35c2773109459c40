#pragma once
// A bullet whose picture points along its flight.
#include "src/battle/projectiles/CharacterProjectileModel.h"

namespace game {

class FlyStraightProjectile : public CharacterProjectileModel {
protected:
    void moveStep() override;
};

}  // namespace game
