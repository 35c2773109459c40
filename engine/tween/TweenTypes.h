#pragma once
// The small enums and callback types that tweens, sequences and the Tweens system share.
#include <cstdint>
#include <functional>

namespace engine {

// How a tween with several loops begins each new loop.
enum class LoopType : std::uint8_t {
    Restart,      // from the start again
    Yoyo,         // back the way it came, then forward again: two loops go there and back
    Incremental,  // on from where the last loop ended, by the same change (sequences restart instead)
};

// What ends a tween linked to a game object.
enum class LinkBehaviour : std::uint8_t {
    KillOnDestroy,  // the object is destroyed
    KillOnDisable,  // the object is destroyed or no longer active in the hierarchy
};

// How a tween ended: every tween ends in exactly one of these. A lost target counts as Killed.
enum class TweenOutcome : std::uint8_t { Completed, Killed };

using TweenCallback = std::function<void()>;
using TweenEndCallback = std::function<void(TweenOutcome)>;

}  // namespace engine
