#pragma once
// Owns every started routine and resumes them in start order when their waits are over.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
struct FrameTime;

// What the scheduler knows of a routine besides its wait's kind.
struct RoutineLinks {
    RoutineState* self = nullptr;
    RoutineState* child = nullptr;  // the routine this one awaits
    RoutineState* parent = nullptr;
    Ref<Behaviour> host;
    Behaviour* hostRaw = nullptr;
    double waitTarget = 0;  // a timed wait's length until it begins, then the time at which it is over
    WaitPredicate predicate;
    std::uint64_t id = 0;  // its handle's, while it runs; 0 once it has ended
    // Kept while the record serves one routine after another: its place among all records and the
    // routines it has served make the id, so that an old handle never finds a later routine.
    std::uint32_t index = 0;
    std::uint32_t starts = 0;
};

class RoutineScheduler {
public:
    // time is the world's clock, read when a routine suspends and when waits are checked.
    explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(Behaviour& host, Routine routine, RoutineState* parent = nullptr);
    void stop(RoutineHandle handle);
    void stopAll(const Behaviour& host);
    bool isRunning(RoutineHandle handle) const { return find(handle) != nullptr; }

    // Resumes the routines whose waits are over (all but end-of-frame waits).
    void resumeDue();
    void resumeEndOfFrame();
    std::size_t count() const { return running_; }

    // Called by the awaiters while a routine suspends.
    static void suspend(Routine::Handle h, Wait wait);
    static RoutineState* startChild(Routine::Handle parent, Routine child);

private:
    friend struct Routine::promise_type;

    struct Entry {
        RoutineState* state;  // null once the routine's frame is gone
        RoutineLinks* links;
    };
    RoutineLinks& linksOf(const RoutineState& state) { return *entries_[state.slot].links; }
    RoutineLinks* find(RoutineHandle handle) const;
    void keepWait(RoutineState& state, WaitKind kind, double seconds, WaitPredicate&& predicate);
    void resumeIfDue(std::size_t index);
    bool isDue(Entry entry);
    void step(RoutineState& state);
    void stepFromYield(RoutineState& state);
    void endStep(RoutineState& state);
    void finish(RoutineState& state);
    void destroy(RoutineState& state);
    void sweep();
    RoutineLinks& makeLinks();

    const FrameTime& time_;
    // Links come from blocks and are used again once their routine is gone.
    static constexpr std::size_t kBlock = 256;
    std::vector<std::unique_ptr<RoutineLinks[]>> blocks_;
    std::size_t usedInLastBlock_ = kBlock;
    std::vector<RoutineLinks*> spare_;
    std::vector<Entry> entries_;  // in start order
    std::size_t running_ = 0;
    // Routines started in the current frame, which lie at the list's end from startsBegin_, first wait
    // until the next frame's walk; every other listed routine's wait began in an earlier frame.
    std::int64_t startsFrame_ = -1;
    std::size_t startsBegin_ = 0;
    bool sweepNeeded_ = false;
    bool endOfFrameWaits_ = false;  // some routine suspended on endOfFrame since the last end-of-frame walk
};

}  // namespace engine
