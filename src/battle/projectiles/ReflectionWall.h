#pragma once
// One edge of the battle area with the normal a bounce would use; no projectile bounces off it yet.
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"

namespace game {

class ReflectionWall : public engine::Behaviour {
public:
    // Set by the scene builder.
    engine::Vector3 reflectionNormal{};

    float posX() const { return transform()->position().x; }
    float posY() const { return transform()->position().y; }
};

}  // namespace game
