#pragma once
// One pooled tween, sequence or delayed call: its options, its callbacks and where it stands in time.
// Time is local to the tween and includes its delay; a sequence moves its children to their own local
// times, so leftover time of a frame flows on into the next step of the sequence.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <variant>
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

    // A frame's step of a root on its short way reads and writes these first two cache lines only: `time`
    // and `position` catch up from them when anything else asks (settle()).
    double elapsed = 0;   // roots: time played so far, delay included
    // The short way of a frame's step: local times strictly inside the loop goTo last landed in, clear of
    // both its ends, and what goTo found for that loop. Empty until then, and again once anything rewinds.
    // Once the short way has stepped, fastFrom is the time gone to.
    double fastFrom = kNever;
    double fastTo = -kNever;
    double delay = 0;
    double loopOffset = 0;  // loop * duration, as goTo computes it
    double perDuration = 0;  // 1 / duration of a tweener (0 for none): a step multiplies, never divides
    // Life epoch plus hierarchy version when target and link were last found alive, the tween playing as
    // a root; 0: not yet, or paused, nested or ended since. A step in that epoch reads no flag.
    std::uint64_t checkedEpoch = 0;
    Ease ease = kDefaultEase;
    TweenDriver::Kind driverKind = TweenDriver::Kind::Other;
    bool fastStepped = false;  // time and position lag behind fastFrom
    bool ignoreTimeScale = false;
    bool ended : 1 = false;
    bool nested : 1 = false;  // has a parent
    bool playing : 1 = true;
    bool fastBack : 1 = false;  // a backward yoyo pass
    bool hasOnUpdate : 1 = false;
    TweenDriver* driver = nullptr;  // ownDriver's or madeDriver's, or none
    // The commonest drivers live in the record, the part a step reads on the second line: no second
    // object to reach. driverKind says which one driver points to.
    std::variant<std::monostate, PropertyDriver, ValueDriver<float>> ownDriver;

    double time = 0;      // the local time last gone to
    double position = 0;  // within the current loop
    TweenCore* parent = nullptr;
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
        driver = &ownDriver.emplace<PropertyDriver>(host, property, end);
        driverKind = TweenDriver::Kind::Property;
    }
    void setDriver(std::function<float()> getter, std::function<void(float)> setter, float end) {
        driver = &ownDriver.emplace<ValueDriver<float>>(std::move(getter), std::move(setter), end);
        driverKind = TweenDriver::Kind::Float;
    }
    PropertyDriver& propertyDriver() { return static_cast<PropertyDriver&>(*driver); }  // driverKind Property

    double fullDuration() const;
    bool endless() const { return loops < 0; }
    TweenCore& root() { return parent ? parent->root() : *this; }
    bool alive() const { return inUse && !ended; }
    void stop() {
        playing = false;
        checkedEpoch = 0;
    }

    // Moves to local time t, applying values and firing callbacks on the way. With forceEnd it lands on
    // its end state (for an endless tween: the end of the current loop).
    void goTo(double t, bool forceEnd = false);
    // A frame's step of a root that has not ended, to local time t: as goTo, with a short way for a tween
    // well inside one loop, which needs no loop arithmetic. Its target must have been checked, and its
    // property driver resolved, in the world's current life epoch and hierarchy.
    void advance(double t);
    // Back to where it stood before playing, keeping the start values it read; fires nothing.
    void rewindValues();
    float elapsedPercentage(bool includeLoops) const;
    void clear();
    // Brings time and position up to where the short way has stepped.
    void settle() {
        if (!fastStepped) return;
        fastStepped = false;
        time = fastFrom;
        position = (time - delay) - loopOffset;
    }
    double currentTime() const { return fastStepped ? fastFrom : time; }
    double currentPosition() const { return fastStepped ? (fastFrom - delay) - loopOffset : position; }
    void leaveFastPath() {
        settle();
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
        fastFrom = t;
        fastStepped = true;
        // Most tweens have no delay, and t - 0 is t: one subtraction fewer before the curve.
        const double inLoop = delay == 0 ? t - loopOffset : (t - delay) - loopOffset;
        float p = static_cast<float>(inLoop * perDuration);
        if (fastBack) p = 1 - p;
        const float e = easeCurve(ease, p);  // the window keeps p strictly inside (0, 1)
        // A curve may still round to either end, where a driver sets its exact end value: one test for
        // both (e (e - 1) is 0 only there, even for the smallest e), none in the drivers.
        if (e * (e - 1) != 0) [[likely]] {
            if (driverKind == TweenDriver::Kind::Property)
                propertyDriver().stepInside(e);
            else if (driverKind == TweenDriver::Kind::Float)
                static_cast<ValueDriver<float>&>(*driver).applyInside(e);
            else
                driver->apply(e, 0);
        } else if (driverKind == TweenDriver::Kind::Property) {
            propertyDriver().step(e, 0);
        } else {
            driver->apply(e, 0);
        }
        if (hasOnUpdate && !ended) fire(onUpdate);
        return;
    }
    goTo(t);
}

[[gnu::always_inline]] inline void TweenCore::drive(float e) {
    const int incremental = loopType == LoopType::Incremental ? loop : 0;
    switch (driverKind) {
        case TweenDriver::Kind::Property: propertyDriver().apply(e, incremental); break;
        case TweenDriver::Kind::Float: static_cast<ValueDriver<float>&>(*driver).apply(e, incremental); break;
        case TweenDriver::Kind::Other: driver->apply(e, incremental); break;
    }
}

}  // namespace engine
