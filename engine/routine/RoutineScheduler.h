#pragma once
// Owns every started routine and resumes them in start order when their waits are over.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
struct FrameTime;

// What the scheduler knows of a routine besides its wait.
struct RoutineLinks {
    RoutineState* child = nullptr;  // the routine this one awaits
    RoutineState* parent = nullptr;
    Ref<Behaviour> host;
    Behaviour* hostRaw = nullptr;
    std::uint64_t id = 0;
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
    bool isRunning(RoutineHandle handle) const;

    // Resumes the routines whose waits are over (all but end-of-frame waits).
    void resumeDue();
    void resumeEndOfFrame();
    std::size_t count() const { return byId_.size(); }

    // Called by the awaiters while a routine suspends.
    static void suspend(Routine::Handle h, Wait wait);
    static RoutineState* startChild(Routine::Handle parent, Routine child);

private:
    void step(RoutineState& state);
    void finish(RoutineState& state);
    void destroy(RoutineState& state);
    void sweep();
    RoutineLinks* makeLinks();

    const FrameTime& time_;
    // Links come from blocks and are used again once their routine is gone.
    static constexpr std::size_t kBlock = 256;
    std::vector<std::unique_ptr<RoutineLinks[]>> blocks_;
    std::size_t usedInLastBlock_ = kBlock;
    std::vector<RoutineLinks*> spare_;
    std::vector<RoutineState*> states_;  // in start order; null where a routine's frame is gone
    std::unordered_map<std::uint64_t, RoutineState*> byId_;
    std::uint64_t nextId_ = 1;
    bool sweepNeeded_ = false;
    bool endOfFrameWaits_ = false;  // some routine suspended on endOfFrame since the last end-of-frame walk
};

}  // namespace engine
