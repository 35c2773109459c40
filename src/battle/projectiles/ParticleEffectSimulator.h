#pragma once
// Plays a list of particle systems on the run clock: each frame restarts them and simulates them to the
// elapsed time. The cost grows with that time, so it suits short effects.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "src/battle/projectiles/VisualEffectSimulator.h"

namespace game {

class ParticleEffectSimulator : public VisualEffectSimulator {
public:
    // Set by the template builder.
    std::vector<engine::ParticleSystem*> listParticle;

    void simulate(float time) override {
        for (engine::ParticleSystem* p : listParticle)
            if (p) p->simulate(time, true, true, true);
    }
};

}  // namespace game
