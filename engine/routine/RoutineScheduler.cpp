#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"

namespace engine {
namespace {
// Timed waits end at the first frame whose time reaches the target; the slack absorbs the rounding of
// summed frame times (120 frames of 1/120 s make one second).
constexpr double kTimeSlack = 1e-9;
constexpr std::size_t kPrefetchAhead = 8;
}  // namespace

void Routine::promise_type::unhandled_exception() { Debug::logException(std::current_exception()); }

bool RoutineHandle::isRunning() const { return Engine::exists() && Engine::current().routines().isRunning(*this); }

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler::startChild(parent, std::move(child));
}

RoutineScheduler::~RoutineScheduler() {
    for (RoutineState* s : states_)
        if (s->handle) s->handle.destroy();
}

RoutineState* RoutineScheduler::makeState() {
    if (!spare_.empty()) {
        RoutineState* s = spare_.back();
        spare_.pop_back();
        return s;
    }
    if (usedInLastBlock_ == kBlock) {
        blocks_.push_back(std::make_unique<RoutineState[]>(kBlock));
        usedInLastBlock_ = 0;
    }
    return &blocks_.back()[usedInLastBlock_++];
}

RoutineHandle RoutineScheduler::start(Behaviour& host, Routine routine, RoutineState* parent) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    RoutineState* s = makeState();
    *s = RoutineState{};
    s->handle = h;
    s->host = Ref<Behaviour>(&host);
    s->hostRaw = &host;
    s->id = nextId_++;
    s->parent = parent;
    h.promise().state = s;
    host.routineCount_++;
    states_.push_back(s);
    byId_[s->id] = s;
    RoutineHandle handle{s->id};
    step(*s);
    return handle;
}

void RoutineScheduler::step(RoutineState& s) {
    Routine::promise_type& promise = s.handle.promise();
    s.running = true;
    s.wait = WaitKind::None;
    promise.wait.kind = WaitKind::None;
    promise.wait.predicate.reset();
    s.handle.resume();
    s.running = false;
    if (s.finished) {  // stopped while it ran
        s.handle.destroy();
        s.handle = {};
        return;
    }
    if (s.handle.done()) {
        finish(s);
        return;
    }
    // The wait begins now, on the clock every routine of this frame sees.
    s.wait = promise.wait.kind;
    s.waitFrame = time_.frameCount;
    if (s.wait == WaitKind::ScaledTime) s.waitTarget = time_.time + promise.wait.seconds;
    else if (s.wait == WaitKind::RealTime) s.waitTarget = time_.unscaledTime + promise.wait.seconds;
    else if (s.wait == WaitKind::EndOfFrame) endOfFrameWaits_ = true;
}

void RoutineScheduler::finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    sweepNeeded_ = true;
    byId_.erase(s.id);
    if (s.hostRaw && s.host.get() == s.hostRaw) s.hostRaw->routineCount_--;
    else if (Behaviour* b = s.host.get()) b->routineCount_--;
    if (s.child) {
        RoutineState* c = s.child;
        s.child = nullptr;
        c->parent = nullptr;
        finish(*c);
    }
    if (s.parent) {
        if (s.parent->child == &s) s.parent->child = nullptr;
        s.parent = nullptr;
    }
    if (!s.running && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void RoutineScheduler::stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) finish(*it->second);
}

void RoutineScheduler::stopAll(const Behaviour& host) {
    for (std::size_t i = 0; i < states_.size() && host.routineCount_ > 0; ++i) {
        RoutineState& s = *states_[i];
        if (!s.finished && s.hostRaw == &host) finish(s);
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const { return byId_.count(handle.id) != 0; }

void RoutineScheduler::suspend(Routine::Handle h, Wait wait) {
    Routine::promise_type& promise = h.promise();
    promise.wait.kind = wait.kind;
    promise.wait.seconds = wait.seconds;
    if (wait.predicate) promise.wait.predicate = std::move(wait.predicate);
}

RoutineState* RoutineScheduler::startChild(Routine::Handle parent, Routine child) {
    RoutineState* p = parent.promise().state;
    auto& self = Engine::current().routines();
    parent.promise().wait.kind = WaitKind::Child;
    p->child = nullptr;
    Behaviour* host = p->host.get();
    if (!host || !host->isActiveAndEnabled() || p->finished) return nullptr;
    RoutineHandle h = self.start(*host, std::move(child), p);
    auto it = self.byId_.find(h.id);
    if (it == self.byId_.end()) return nullptr;  // ended within its first step
    p->child = it->second;
    return p->child;
}

void RoutineScheduler::resumeDue() {
    const FrameTime& t = time_;
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each step reads a record and then its routine's frame, both on the heap: ask for a record two
        // strides ahead and for the frame of the one a stride ahead, whose record came in by now. (A step
        // may start routines and move the list, so it is read afresh each time.)
        if (i + 2 * kPrefetchAhead < n) __builtin_prefetch(states_[i + 2 * kPrefetchAhead]);
        if (i + kPrefetchAhead < n) __builtin_prefetch(states_[i + kPrefetchAhead]->handle.address());
        RoutineState* s = states_[i];
        if (s->finished || s->running || !s->handle) continue;
        bool later = t.frameCount > s->waitFrame;
        bool due = false;
        try {
            switch (s->wait) {
                case WaitKind::NextFrame: due = later; break;
                case WaitKind::ScaledTime: due = later && t.time + kTimeSlack >= s->waitTarget; break;
                case WaitKind::RealTime: due = later && t.unscaledTime + kTimeSlack >= s->waitTarget; break;
                case WaitKind::Until: due = later && s->handle.promise().wait.predicate(); break;
                case WaitKind::While: due = later && !s->handle.promise().wait.predicate(); break;
                case WaitKind::Child: due = later && s->child == nullptr; break;
                case WaitKind::EndOfFrame:
                case WaitKind::None: break;
            }
        } catch (...) {
            Debug::logException(std::current_exception());
            finish(*s);
            continue;
        }
        if (due && !s->finished) step(*s);
    }
    sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
    if (endOfFrameWaits_) {
        endOfFrameWaits_ = false;  // set again by any routine that waits for the next end of frame
        const std::size_t n = states_.size();
        for (std::size_t i = 0; i < n; ++i) {
            RoutineState* s = states_[i];
            if (!s->finished && !s->running && s->handle && s->wait == WaitKind::EndOfFrame) step(*s);
        }
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    std::erase_if(states_, [this](RoutineState* s) {
        if (!s->finished || s->running) return false;
        *s = RoutineState{};
        spare_.push_back(s);
        return true;
    });
}

}  // namespace engine
