#pragma once
// Fires the delayed calls of Tweens in their own slot of the frame: after animations (and their events),
// particles and audio. The calls stay in the Tweens pool, so their handles, kills and awaits work as for
// any tween; this system only gives them their turn.
#include "engine/core/EngineSystem.h"

namespace engine {

class DelayedCalls : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::DelayedCalls;

    void tick() override;
};

}  // namespace engine
