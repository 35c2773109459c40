#pragma once
// One pooled tween, sequence or delayed call: its options, its callbacks and where it stands in time.
// Time is local to the tween and includes its delay; a sequence moves its children to their own local
// times, so leftover time of a frame flows on into the next step of the sequence.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyDriver.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueDriver.h"

namespace engine {

class Tweens;
struct TweenCore;

enum class TweenKind : std::uint8_t { Tweener, Sequence, DelayedCall };

// A step of a sequence: a tween placed at a time, or a callback (tween null).
struct SequenceItem {
    double start = 0;
    TweenCore* tween = nullptr;
    TweenCallback callback;
    bool fired = false;  // a callback, in the current pass
};

struct alignas(64) TweenCore {
    // Frame sums of single-precision deltas drift by a few 1e-8 s; a step within this of its end is done.
    static constexpr double kSlack = 1e-6;
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // What a frame's step reads comes first: on its short way, two cache lines, then the property driver.
    double elapsed = 0;   // roots: time played so far, delay included
    double time = 0;      // the local time last gone to
    double position = 0;  // within the current loop
    double delay = 0;
    double perDuration = 0;  // 1 / duration of a tweener (0 for none): a step multiplies, never divides
    // The short way of a frame's step: local times strictly inside the loop goTo last landed in, clear of
    // both its ends, and what goTo found for that loop. Empty until then, and again once anything rewinds.
    double fastFrom = kNever;
    double fastTo = -kNever;
    double loopOffset = 0;  // loop * duration, as goTo computes it
    std::uint64_t checkedEpoch = 0;  // life epoch in which target and link were last found alive; 0: not yet
    TweenDriver* driver = nullptr;  // propertyDriver's or madeDriver's, or none
    TweenCore* parent = nullptr;
    int fastLoop = 0;  // the incremental loop to drive (0 unless incremental)
    Ease ease = kDefaultEase;
    bool ended = false;
    bool playing = true;
    bool ignoreTimeScale = false;
    bool fastBack = false;  // a backward yoyo pass
    bool hasOnUpdate = false;
    TweenDriver::Kind driverKind = TweenDriver::Kind::Other;
    TweenKind kind = TweenKind::Tweener;
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool applied = false;  // its value has been set for `time`
    bool atEnd = false;    // has reached its end and fired its completion since it last left it
    bool loopEndReached = false;  // stands on the end of a loop that is not the last; its step completed
    bool inUse = false;
    bool direct = false;   // a started tween with a driver: goTo may hand its steps to the short way
    int loop = 0;
    double duration = 0;  // one loop; for a sequence, its timeline
    std::int64_t createdFrame = 0;
    TweenCallback onUpdate;
    // The commonest driver lives in the record, on a cache line of its own: no second object to reach.
    alignas(64) std::optional<PropertyDriver> propertyDriver;
    std::unique_ptr<TweenDriver> madeDriver;

    // Identity in the pool.
    Tweens* owner = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    std::uint64_t serial = 0;  // creation order across the tween and delayed-call lists
    bool outcomeFixed = false;  // completion has begun: a kill now changes nothing
    TweenOutcome outcome = TweenOutcome::Killed;

    // Options.
    int loops = 1;  // -1: for ever
    bool relative = false;
    Ref<Object> target;
    bool hasId = false;
    int id = 0;
    bool hasObjectId = false;
    int objectId = 0;
    bool linked = false;
    Ref<GameObject> link;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;

    TweenCallback onComplete, onStepComplete, call;
    TweenEndCallback onKill;
    std::shared_ptr<TweenAwaitState> await;
    std::vector<SequenceItem> items;
    double lastAddedAt = 0;
    bool itemsSorted = true;

    // Sequences: the playhead.
    double timeline = 0;

    void setDriver(std::unique_ptr<TweenDriver> made) {
        madeDriver = std::move(made);
        driver = madeDriver.get();
        driverKind = driver ? driver->kind() : TweenDriver::Kind::Other;
    }
    void setDriver(Object* host, TweenProperty property, PropertyDriver::Value end) {
        propertyDriver.emplace(host, property, end);
        driver = &*propertyDriver;
        driverKind = TweenDriver::Kind::Property;
    }

    double fullDuration() const;
    bool endless() const { return loops < 0; }
    TweenCore& root() { return parent ? parent->root() : *this; }
    bool alive() const { return inUse && !ended; }

    // Moves to local time t, applying values and firing callbacks on the way. With forceEnd it lands on
    // its end state (for an endless tween: the end of the current loop).
    void goTo(double t, bool forceEnd = false);
    // A frame's step of a root that has not ended, to local time t: as goTo, with a short way for a tween
    // well inside one loop, which needs no loop arithmetic. Its target must have been checked, and its
    // property driver resolved, in the world's current life epoch.
    void advance(double t);
    // Back to where it stood before playing, keeping the start values it read; fires nothing.
    void rewindValues();
    float elapsedPercentage(bool includeLoops) const;
    void clear();
    void leaveFastPath() {
        fastFrom = kNever;
        fastTo = -kNever;
    }

private:
    bool backwardPass() const { return loopType == LoopType::Yoyo && (loop & 1) != 0; }  // loop >= 0
    void begin();
    void enterFastPath();
    void applyPosition();
    void drive(float eased);
    void beginPass();
    void playTimeline(double to);
    void visit(SequenceItem& item, double to, bool forward, bool backPass);
    void fire(const TweenCallback& callback);
    void finish();
};

// Inline, as they run for every tween in every frame.

[[gnu::always_inline]] inline void TweenCore::advance(double t) {
    // Inside the loop goTo last landed in, it would find that loop again, reach no end and fire no step:
    // only the value and onUpdate are left, computed as goTo does.
    // The window's lower end follows the time gone to: a frame that does not move it (time scale 0) takes
    // goTo's way, which does nothing then.
    if (t > fastFrom && t < fastTo) {
        time = t;
        fastFrom = t;
        position = (t - delay) - loopOffset;
        float p = static_cast<float>(position * perDuration);
        if (fastBack) p = 1 - p;
        const float e = easeCurve(ease, p);  // the window keeps p strictly inside (0, 1)
        if (driverKind == TweenDriver::Kind::Property)
            propertyDriver->step(e, fastLoop);
        else if (driverKind == TweenDriver::Kind::Float)
            static_cast<ValueDriver<float>&>(*driver).apply(e, fastLoop);
        else
            driver->apply(e, fastLoop);
        if (hasOnUpdate && !ended) fire(onUpdate);
        return;
    }
    goTo(t);
}

[[gnu::always_inline]] inline void TweenCore::drive(float e) {
    const int incremental = loopType == LoopType::Incremental ? loop : 0;
    switch (driverKind) {
        case TweenDriver::Kind::Property: propertyDriver->apply(e, incremental); break;
        case TweenDriver::Kind::Float: static_cast<ValueDriver<float>&>(*driver).apply(e, incremental); break;
        case TweenDriver::Kind::Other: driver->apply(e, incremental); break;
    }
}

}  // namespace engine
