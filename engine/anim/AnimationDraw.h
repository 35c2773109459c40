#pragma once
// The Draw slot for figures and particles: placeholder shapes until real art exists. Drawn only while
// the DrawList is enabled (a window backend runs).
#include "engine/anim/BehaviourList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class DrawList;

// A behaviour that appends its draw commands in the Draw slot.
class AnimationDrawable {
public:
    virtual ~AnimationDrawable() = default;
    virtual void drawPlaceholder(DrawList& list, unsigned& sequence) const = 0;
};

class AnimationDraw : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Draw;

    // Call from onEnable and onDisable.
    static void add(Behaviour* item);
    static void remove(Behaviour* item);
    void tick() override;

private:
    BehaviourList<Behaviour> items_;
};

}  // namespace engine
