#pragma once
// Small helpers over particle effects.
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Color.h"

namespace game {

class VFXHelper {
public:
    VFXHelper() = delete;

    // Particles emitted from now on start in the one colour; those already out keep theirs.
    static void setStartColor(engine::ParticleSystem* fx, engine::Color color) {
        if (fx) fx->main.startColor = color;
    }
};

}  // namespace game
