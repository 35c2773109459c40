#pragma once
// Spins several objects of a template on the run clock, each at its own rate, all in one space.
#include <vector>

#include "engine/core/Transform.h"
#include "src/battle/projectiles/ProjectileRotor.h"

namespace game {

struct Rotor {
    engine::Transform* objRotate = nullptr;
    engine::Vector3 rotateVector{};
};

class ListProjectileRotor : public ProjectileRotor {
public:
    // Set by the template builder.
    std::vector<Rotor> listRotor;

protected:
    void onFrame() override {
        for (const Rotor& rotor : listRotor) rotateStep(rotor.objRotate, rotor.rotateVector, rotationSpace);
    }
};

}  // namespace game
