#pragma once
// The Animation slot of the frame: skeleton figures and animators advance here, so their events and
// completions fire after routines and tweens and before lateUpdate.
#include "engine/anim/BehaviourList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// A behaviour that advances in the Animation slot.
class Animated : public Behaviour {
public:
    virtual void animationTick() = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

class AnimationSystem : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Animation;

    void add(Animated* item) { items_.add(item); }
    void remove(Animated* item) { items_.remove(item); }
    void tick() override;

private:
    BehaviourList<Animated> items_;
};

}  // namespace engine
