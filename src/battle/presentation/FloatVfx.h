#pragma once
// A small effect that rises rangeY from about where it is shown, then goes inactive.
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace game {

class FloatVfx : public engine::Behaviour {
public:
    static constexpr float kSpreadX = 0.2f;
    static constexpr float kSpreadY = 0.1f;
    static constexpr float kRiseSeconds = 1;

    // Set by the scene.
    float rangeY = 1;

    void show(engine::Vector3 position);
};

}  // namespace game
