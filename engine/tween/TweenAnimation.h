#pragma once
// A tween prepared on an object (its fields set by the scene or template builder) and played later by
// game code. It drives its own object: its position, rotation or scale, or the alpha of its canvas group
// (or, without one, of its image or text). It runs as one tween of the Tweens system, so it keeps their
// timing: a play() between frames first moves in the next frame's tween step.
//
// The start state is the driven value when it first starts; every later start from the beginning puts that
// value back first, so replays of a relative tween do not drift. Deactivation, disabling or destruction
// kills it without its completion.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenAnimationKind : std::uint8_t {
    Move,         // world position
    LocalMove,    // local position
    AnchorPos,    // anchored position of a RectTransform (x, y)
    Rotate,       // world Euler degrees, the short way round unless relative
    LocalRotate,  // local Euler degrees
    Scale,        // local scale
    Fade,         // alpha (x): the object's canvas group, else its image or text
};

class TweenAnimation : public Behaviour {
public:
    // The description, set by the builder.
    TweenAnimationKind kind = TweenAnimationKind::Move;
    Vector3 endValue;  // Fade: x is the alpha
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool ignoreTimeScale = false;
    bool playOnEnable = false;  // starts from the beginning at every activation

    // Run in order each time it completes; one that throws is logged and the others still run.
    std::vector<TweenCallback> onComplete;

    // Resumes it when paused; does nothing while it plays; otherwise starts from the start state.
    void play();
    // Starts from the start state, ending a running one first (without its completion).
    void restart();
    void pause();
    // Ends it without its completion and puts the start state back; it stays stopped.
    void rewind();
    // Ends it where it stands, without its completion.
    void kill();

    bool isPlaying() const { return tween_.isPlaying(); }
    // The running tween, to await; empty when it is not running.
    Tween tween() const { return tween_.isActive() ? tween_ : Tween{}; }

    void onEnable() override;
    void onDisable() override;

private:
    bool canStart(std::string_view call) const;
    void begin();
    Tween make();
    bool readState(Vector3& into) const;
    void writeState(Vector3 value);
    void completed();

    Tween tween_;
    Vector3 start_;
    bool hasStart_ = false;
};

}  // namespace engine
