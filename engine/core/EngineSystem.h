#pragma once
// A part of the engine's world. A system that ticks does so once per frame in a fixed slot of the frame; one
// in slot None only holds state (a registry, a cache, the input of the frame) and is never ticked.
#include <cstddef>

namespace engine {

// Slots in frame order; systems within one slot tick in the order they were created.
enum class FrameSlot { Input, Triggers, Tweens, Animation, Particles, Audio, DelayedCalls, Draw, Count, None = Count };

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void tick() {}
};

namespace detail {
// A dense number per system type, so that finding a system is an index, not a hash look-up. The counter
// only names types; it holds no state of any world.
inline std::size_t nextSystemTypeId() {
    static std::size_t next = 0;
    return next++;
}
template <class T>
inline const std::size_t systemTypeId = nextSystemTypeId();
}  // namespace detail

}  // namespace engine
