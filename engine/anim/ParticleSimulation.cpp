/*
 * Advances the registered particle systems once a frame; the delta is read before the walk, so the
 * active, enabled ones share one time step.
 */
#include "engine/anim/ParticleSimulation.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSimulation::add(ParticleSystem* system) { systems_.add(system); }
void ParticleSimulation::remove(ParticleSystem* system) { systems_.remove(system); }

void ParticleSimulation::tick() {
    float delta = Time::deltaTime();
    systems_.forEach([&](ParticleSystem& s) {
        if (s.isActiveAndEnabled()) s.frameTick(delta);
    });
}

}  // namespace engine
