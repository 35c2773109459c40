#pragma once
// One pooled tween, sequence or delayed call: its options, its callbacks and where it stands in time.
// Time is local to the tween and includes its delay; a sequence moves its children to their own local
// times, so leftover time of a frame flows on into the next step of the sequence.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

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

struct TweenCore {
    // Frame sums of single-precision deltas drift by a few 1e-8 s; a step within this of its end is done.
    static constexpr double kSlack = 1e-6;

    // Identity in the pool.
    Tweens* owner = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    bool inUse = false;
    bool ended = false;
    bool outcomeFixed = false;  // completion has begun: a kill now changes nothing
    TweenOutcome outcome = TweenOutcome::Killed;
    TweenKind kind = TweenKind::Tweener;
    TweenCore* parent = nullptr;
    std::int64_t createdFrame = 0;

    // Options.
    double duration = 0;  // one loop; for a sequence, its timeline
    double delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool playing = true;
    Ref<Object> target;
    bool hasId = false;
    int id = 0;
    bool hasObjectId = false;
    int objectId = 0;
    bool linked = false;
    Ref<GameObject> link;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;

    TweenCallback onUpdate, onComplete, onStepComplete, call;
    TweenEndCallback onKill;
    std::shared_ptr<TweenAwaitState> await;
    std::unique_ptr<TweenDriver> driver;
    std::vector<SequenceItem> items;
    double lastAddedAt = 0;
    bool itemsSorted = true;

    // Play state.
    double elapsed = 0;   // roots: time played so far, delay included
    double time = 0;      // the local time last gone to
    int loop = 0;
    double position = 0;  // within the current loop
    double timeline = 0;  // sequences: the playhead
    bool started = false;
    bool applied = false;  // its value has been set for `time`
    bool atEnd = false;    // has reached its end and fired its completion since it last left it
    bool loopEndReached = false;  // stands on the end of a loop that is not the last; its step completed

    double fullDuration() const;
    bool endless() const { return loops < 0; }
    TweenCore& root() { return parent ? parent->root() : *this; }
    bool alive() const { return inUse && !ended; }

    // Moves to local time t, applying values and firing callbacks on the way. With forceEnd it lands on
    // its end state (for an endless tween: the end of the current loop).
    void goTo(double t, bool forceEnd = false);
    // Back to where it stood before playing, keeping the start values it read; fires nothing.
    void rewindValues();
    float elapsedPercentage(bool includeLoops) const;
    void clear();

private:
    bool backwardPass() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void begin();
    void applyPosition();
    void beginPass();
    void playTimeline(double to);
    void visit(SequenceItem& item, double to, bool forward, bool backPass);
    void fire(const TweenCallback& callback);
    void finish();
};

}  // namespace engine
