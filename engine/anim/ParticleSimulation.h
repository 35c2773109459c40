#pragma once
// The Particles slot of the frame: every enabled particle system advances here.
#include "engine/anim/BehaviourList.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Particles;

    void add(ParticleSystem* system);
    void remove(ParticleSystem* system);
    void tick() override;

private:
    BehaviourList<ParticleSystem> systems_;
};

}  // namespace engine
