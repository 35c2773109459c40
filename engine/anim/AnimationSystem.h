#pragma once
// The Animation slot of the frame: skeleton figures and animators advance here, so their events and
// completions fire after routines and tweens and before lateUpdate.
#include "engine/anim/BehaviourList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// Something that advances in the Animation slot while its behaviour is registered there.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void animationTick() = 0;
};

// A behaviour that advances in the Animation slot while enabled.
class Animated : public Behaviour, public Animatable {
protected:
    void onEnable() override;
    void onDisable() override;
};

class AnimationSystem : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Animation;

    // item is a Behaviour that is also Animatable (a renderer or graphic may be one).
    static void add(Behaviour* item);
    static void remove(Behaviour* item);
    void tick() override;

private:
    BehaviourList<Behaviour> items_;
};

}  // namespace engine
