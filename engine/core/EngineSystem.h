#pragma once
// A part of the engine that ticks once per frame in a fixed slot of the frame.

namespace engine {

// Slots in frame order; systems within one slot tick in the order they were created.
enum class FrameSlot { Input, Triggers, Tweens, Animation, Particles, Audio, DelayedCalls, Draw, Count };

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void tick() = 0;
};

}  // namespace engine
