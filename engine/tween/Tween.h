#pragma once
// A handle to one pooled tween (a tween, a sequence or a delayed call), by index and generation. Handles
// are small values: copy them freely. Once the tween has ended every call on its handles is a harmless
// no-op and isActive() reads false. Options return the handle, so they chain:
//   Tweens::doMove(t, {3, 0, 0}, 0.5f).setEase(Ease::OutBack).setLink(go).onComplete([] { ... });
// A tween ends in exactly one outcome: Completed (it reached its end, or complete() was called) or Killed
// (kill(), a lost target or linked object, killAll). A tween inside a sequence belongs to it: it ends with
// its sequence, runs on its sequence's time, takes no controls of its own, and its delay and loops are
// fixed once it is placed.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class GameObject;
class Object;
struct TweenCore;

class Tween {
public:
    Tween() = default;

    // --- options ---
    Tween setEase(Ease ease) const;                 // default kDefaultEase (OutQuad); sequences: Linear
    Tween setDelay(float seconds) const;            // before the first loop; the start value is read after it
    Tween setLoops(int loops, LoopType type = LoopType::Restart) const;  // -1: for ever
    Tween setUpdate(bool ignoreTimeScale) const;    // true: runs on unscaled time; scaled by default
    Tween setRelative(bool relative = true) const;  // the end value is an offset from the start value
    // Starts at the given end value (set at once) and goes to the current value; call after setRelative.
    Tween from() const;
    Tween setId(int id) const;
    Tween setId(const Object* object) const;        // found again by Tweens::kill(object)
    Tween setTarget(Ref<Object> target) const;      // transform tweens target their transform already
    // Killed when the object is destroyed (or, with KillOnDisable, no longer active in the hierarchy).
    Tween setLink(GameObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const;

    // --- callbacks (each replaces the last one set) ---
    Tween onUpdate(TweenCallback callback) const;        // after each step that set a value
    Tween onStepComplete(TweenCallback callback) const;  // at the end of each loop
    Tween onComplete(TweenCallback callback) const;      // when it completes
    // When it ends, either way (a completing tween is killed just after its onComplete), with the outcome.
    Tween onKill(TweenEndCallback callback) const;
    Tween onKill(TweenCallback callback) const;

    // --- control ---
    void kill(bool complete = false) const;  // with complete: complete() instead
    void complete() const;                   // jumps to the end state and fires the completion
    void pause() const;
    void play() const;
    void restart() const;  // back to the start values and plays again, delay included
    void rewind() const;   // back to the start values, paused; fires nothing

    bool isActive() const;   // has not ended
    bool isPlaying() const;  // active and not paused
    // Share of its played time, delay excluded: over all loops, or within the current one.
    float elapsedPercentage(bool includeLoops = true) const;
    // Delay excluded; for an endless tween, one loop.
    float duration(bool includeLoops = true) const;

    // co_await tween.awaitCompletion() (or co_await tween) in a routine: resumes after the tween ends
    // and gives its outcome. A handle that names no tween any more gives Killed.
    TweenAwaiter awaitCompletion() const;
    TweenAwaiter operator co_await() const { return awaitCompletion(); }

    bool operator==(const Tween&) const = default;

protected:
    friend class Tweens;
    friend class Sequence;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    TweenCore* core() const;       // the live tween, or null
    TweenCore* rootCore() const;   // the live tween if it answers to controls (not inside a sequence)

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: no tween
};

}  // namespace engine
