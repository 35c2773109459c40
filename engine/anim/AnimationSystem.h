#pragma once
// The Animation slot of the frame: skeleton figures and animators advance here, so their events and
// completions fire after routines and tweens and before lateUpdate.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"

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

    // item is a Behaviour that is also Animatable (a renderer or graphic may be one); one that is not is
    // ignored. Items are walked in the order they were added, under the rule of ListenerList.
    static void add(Behaviour* item);
    static void remove(Behaviour* item);
    void tick() override;

private:
    // The cross-cast is made once, when the item is added.
    struct Entry {
        Ref<Behaviour> ref;
        Behaviour* item;
        Animatable* animatable;
    };
    ListenerList<Entry> items_;
};

}  // namespace engine
