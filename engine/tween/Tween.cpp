/*
 * Turns calls on a handle into changes to a pooled record, looked up afresh on each call so that
 * no pointer is kept in the handle. core() hides ended records, which is what makes late calls do
 * nothing. The controls go through rootCore(), which also turns away tweens inside a sequence.
 * Options write the record's fields directly, while kill() and complete() hand the record to its
 * owner.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {
// Timing is laid out when a tween is placed in a sequence; later changes would break its sequence.
bool timingFixed(const TweenCore& c, const char* what) {
    if (!c.parent) return false;
    Debug::logWarning(std::string("Tween::") + what + ": a tween inside a sequence keeps the timing it was placed with");
    return true;
}
}  // namespace

TweenCore* Tween::core() const {
    Tweens* tweens = Tweens::existing();
    TweenCore* c = tweens ? tweens->record(index_, generation_) : nullptr;
    // The pool can still find a record whose tween has ended, so matching index and generation is
    // not enough.
    return c && !c->ended ? c : nullptr;
}

TweenCore* Tween::rootCore() const {
    TweenCore* c = core();
    if (c && c->parent) {
        Debug::logWarning("a tween inside a sequence is controlled through its sequence");
        return nullptr;
    }
    return c;
}

Tween Tween::setEase(Ease ease) const {
    if (TweenCore* c = core()) c->ease = ease;
    return *this;
}

Tween Tween::setDelay(float seconds) const {
    TweenCore* c = core();
    if (!c || timingFixed(*c, "setDelay")) return *this;
    // The isfinite test also catches NaN, which a plain comparison with 0 would let through.
    if (!std::isfinite(seconds) || seconds < 0) {
        Debug::logWarning("Tween::setDelay: a delay of " + std::to_string(seconds) + " s is taken as 0");
        seconds = 0;
    }
    c->delay = seconds;
    return *this;
}

Tween Tween::setLoops(int loops, LoopType type) const {
    TweenCore* c = core();
    if (!c || timingFixed(*c, "setLoops")) return *this;
    // Any negative count is stored as -1, the endless mark, and 0 becomes 1: -3 gives -1.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
    return *this;
}

Tween Tween::setUpdate(bool ignoreTimeScale) const {
    if (TweenCore* c = core()) c->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween Tween::setRelative(bool relative) const {
    if (TweenCore* c = core()) c->relative = relative;
    return *this;
}

// The driver is reversed right here with the relative flag as it stands, so a setRelative() made
// afterwards plays no part in that reversal. A driver that cannot reverse answers false.
Tween Tween::from() const {
    TweenCore* c = core();
    if (!c) return *this;
    if (c->started)
        Debug::logWarning("Tween::from: the tween has started already");
    else if (!c->driver || !c->driver->reverse(c->relative))
        Debug::logWarning("Tween::from: only value and transform tweens can run from their end value");
    return *this;
}

Tween Tween::setId(int id) const {
    if (TweenCore* c = core()) {
        c->hasId = true;
        c->id = id;
    }
    return *this;
}

Tween Tween::setId(const Object* object) const {
    if (TweenCore* c = core()) {
        // Null removes the object id set earlier, and an int id is kept separately from it.
        c->hasObjectId = object != nullptr;
        c->objectId = object ? object->instanceId() : 0;
    }
    return *this;
}

Tween Tween::setTarget(Ref<Object> target) const {
    if (TweenCore* c = core()) {
        c->target = target;
        c->root().checkedEpoch = 0;  // looked at afresh in the next step
    }
    return *this;
}

Tween Tween::setLink(GameObject* object, LinkBehaviour behaviour) const {
    TweenCore* c = core();
    if (!c) return *this;
    if (!object) {
        Debug::logWarning("Tween::setLink: no object given; the tween is not linked");
        return *this;
    }
    c->linked = true;
    c->link = object;
    c->linkBehaviour = behaviour;
    // Makes the next step look at the new link, as setTarget() does for a new target.
    c->root().checkedEpoch = 0;
    return *this;
}

Tween Tween::onUpdate(TweenCallback callback) const {
    if (TweenCore* c = core()) {
        c->onUpdate = std::move(callback);
        // The flag mirrors whether a callback is set, so the two have to change together; an empty
        // callback clears both.
        c->hasOnUpdate = static_cast<bool>(c->onUpdate);
    }
    return *this;
}

Tween Tween::onStepComplete(TweenCallback callback) const {
    if (TweenCore* c = core()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::onComplete(TweenCallback callback) const {
    if (TweenCore* c = core()) c->onComplete = std::move(callback);
    return *this;
}

Tween Tween::onKill(TweenEndCallback callback) const {
    if (TweenCore* c = core()) c->onKill = std::move(callback);
    return *this;
}

Tween Tween::onKill(TweenCallback callback) const {
    // Wrapped in the lambda below, an empty callback would pass for a real handler and then be
    // called, so it is handed on as an empty one.
    if (!callback) return onKill(TweenEndCallback{});
    return onKill([callback = std::move(callback)](TweenOutcome) { callback(); });
}

void Tween::kill(bool complete) const {
    if (TweenCore* c = rootCore()) c->owner->killCore(*c, complete);
}

void Tween::complete() const {
    if (TweenCore* c = rootCore()) c->owner->completeCore(*c);
}

void Tween::pause() const {
    if (TweenCore* c = rootCore()) c->stop();
}

void Tween::play() const {
    if (TweenCore* c = rootCore()) c->playing = true;
}

void Tween::restart() const {
    if (TweenCore* c = rootCore()) {
        c->rewindValues();
        c->elapsed = 0;
        c->playing = true;
    }
}

void Tween::rewind() const {
    if (TweenCore* c = rootCore()) {
        c->rewindValues();
        c->elapsed = 0;
        c->stop();
    }
}

bool Tween::isActive() const { return core() != nullptr; }

bool Tween::isPlaying() const {
    TweenCore* c = core();
    // Read from the root, because a tween inside a sequence runs on the sequence's time and cannot
    // be paused by itself.
    return c && c->root().playing;
}

float Tween::elapsedPercentage(bool includeLoops) const {
    TweenCore* c = core();
    return c ? c->elapsedPercentage(includeLoops) : 0.0f;
}

float Tween::duration(bool includeLoops) const {
    TweenCore* c = core();
    if (!c) return 0;
    // Three loops of 0.5 s give 1.5 s. An endless tween has loops = -1, which would turn the
    // product negative, so it reports a single loop.
    return static_cast<float>(includeLoops && !c->endless() ? c->duration * c->loops : c->duration);
}

TweenAwaiter Tween::awaitCompletion() const {
    Tweens* tweens = Tweens::existing();
    // Reads the pool without core(), because an ended record still holds the outcome that the
    // awaiter wants.
    TweenCore* c = tweens ? tweens->record(index_, generation_) : nullptr;
    // With no record left, nothing would ever wake a waiter, so it gets a state that is already
    // finished.
    if (!c) return TweenAwaiter(std::make_shared<TweenAwaitState>(TweenAwaitState{true, TweenOutcome::Killed}));
    if (!c->await) {
        // Created on first request and then shared by all awaiters of this tween. If the tween has
        // ended already, the state is filled in at once from the recorded outcome.
        c->await = std::make_shared<TweenAwaitState>();
        if (c->ended) *c->await = TweenAwaitState{true, c->outcome};
    }
    return TweenAwaiter(c->await);
}

}  // namespace engine
