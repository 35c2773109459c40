#include "engine/routine/RoutineScheduler.h"

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"

namespace engine {
namespace {
// Timed waits end at the first frame whose time reaches the target; the slack absorbs the rounding of
// summed frame times (120 frames of 1/120 s make one second).
constexpr double kTimeSlack = 1e-9;
constexpr std::size_t kPrefetchAhead = 8;

// The record is the promise's first member, so the one leads to the other without a stored handle.
static_assert(std::is_standard_layout_v<Routine::promise_type> && offsetof(Routine::promise_type, state) == 0);
Routine::Handle handleOf(RoutineState& s) {
    return Routine::Handle::from_promise(*reinterpret_cast<Routine::promise_type*>(&s));
}
}  // namespace

void Routine::promise_type::unhandled_exception() { Debug::logException(std::current_exception()); }

bool RoutineHandle::isRunning() const { return Engine::exists() && Engine::current().routines().isRunning(*this); }

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler::startChild(parent, std::move(child));
}

RoutineScheduler::~RoutineScheduler() {
    for (RoutineState*& s : states_)
        if (RoutineState* gone = std::exchange(s, nullptr)) handleOf(*gone).destroy();
}

RoutineLinks* RoutineScheduler::makeLinks() {
    if (!spare_.empty()) {
        RoutineLinks* l = spare_.back();
        spare_.pop_back();
        return l;
    }
    if (usedInLastBlock_ == kBlock) {
        blocks_.push_back(std::make_unique<RoutineLinks[]>(kBlock));
        usedInLastBlock_ = 0;
    }
    return &blocks_.back()[usedInLastBlock_++];
}

RoutineHandle RoutineScheduler::start(Behaviour& host, Routine routine, RoutineState* parent) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    RoutineState& s = h.promise().state;
    RoutineLinks& l = *makeLinks();
    s.links = &l;
    l.host = Ref<Behaviour>(&host);
    l.hostRaw = &host;
    l.id = nextId_++;
    l.parent = parent;
    host.routineCount_++;
    s.slot = static_cast<std::uint32_t>(states_.size());
    states_.push_back(&s);
    byId_[l.id] = &s;
    RoutineHandle handle{l.id};
    step(s);
    return handle;
}

// Inlined into the frame's walk, which calls it for nearly every routine.
[[gnu::always_inline]] inline void RoutineScheduler::step(RoutineState& s) {
    Routine::Handle h = handleOf(s);
    s.running = true;
    s.wait = WaitKind::None;
    s.predicate.reset();
    h.resume();
    s.running = false;
    if (s.finished) {  // stopped while it ran
        destroy(s);
        return;
    }
    if (h.done()) {
        finish(s);
        return;
    }
    // The wait begins now, on the clock every routine of this frame sees.
    s.waitFrame = time_.frameCount;
    if (s.wait == WaitKind::ScaledTime) s.waitTarget += time_.time;
    else if (s.wait == WaitKind::RealTime) s.waitTarget += time_.unscaledTime;
    else if (s.wait == WaitKind::EndOfFrame) endOfFrameWaits_ = true;
}

// Unlisted first, so that code run by the frame's destructors no longer finds it.
void RoutineScheduler::destroy(RoutineState& s) {
    states_[s.slot] = nullptr;
    sweepNeeded_ = true;
    *s.links = RoutineLinks{};
    spare_.push_back(s.links);
    handleOf(s).destroy();
}

void RoutineScheduler::finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    RoutineLinks& l = *s.links;
    byId_.erase(l.id);
    if (l.hostRaw && l.host.get() == l.hostRaw) l.hostRaw->routineCount_--;
    else if (Behaviour* b = l.host.get()) b->routineCount_--;
    if (l.child) {
        RoutineState* c = l.child;
        l.child = nullptr;
        c->links->parent = nullptr;
        finish(*c);
    }
    if (l.parent) {
        if (l.parent->links->child == &s) l.parent->links->child = nullptr;
        l.parent = nullptr;
    }
    if (!s.running) destroy(s);
}

void RoutineScheduler::stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) finish(*it->second);
}

void RoutineScheduler::stopAll(const Behaviour& host) {
    for (std::size_t i = 0; i < states_.size() && host.routineCount_ > 0; ++i) {
        RoutineState* s = states_[i];
        if (s && !s->finished && s->links->hostRaw == &host) finish(*s);
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const { return byId_.count(handle.id) != 0; }

void RoutineScheduler::suspend(Routine::Handle h, Wait wait) {
    RoutineState& s = h.promise().state;
    s.wait = wait.kind;
    s.waitTarget = wait.seconds;
    if (wait.predicate) s.predicate = std::move(wait.predicate);
}

RoutineState* RoutineScheduler::startChild(Routine::Handle parent, Routine child) {
    RoutineState* p = &parent.promise().state;
    auto& self = Engine::current().routines();
    p->wait = WaitKind::Child;
    p->links->child = nullptr;
    Behaviour* host = p->links->host.get();
    if (!host || !host->isActiveAndEnabled() || p->finished) return nullptr;
    RoutineHandle h = self.start(*host, std::move(child), p);
    auto it = self.byId_.find(h.id);
    if (it == self.byId_.end()) return nullptr;  // ended within its first step
    p->links->child = it->second;
    return it->second;
}

void RoutineScheduler::resumeDue() {
    const FrameTime& t = time_;
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each step reads a frame on the heap: ask for the one a stride ahead. (A step may start routines
        // and move the list, so it is read afresh each time.)
        if (i + kPrefetchAhead < n) __builtin_prefetch(states_[i + kPrefetchAhead]);
        RoutineState* s = states_[i];
        if (!s || s->finished || s->running) continue;
        bool later = t.frameCount > s->waitFrame;
        bool due = false;
        try {
            switch (s->wait) {
                case WaitKind::NextFrame: due = later; break;
                case WaitKind::ScaledTime: due = later && t.time + kTimeSlack >= s->waitTarget; break;
                case WaitKind::RealTime: due = later && t.unscaledTime + kTimeSlack >= s->waitTarget; break;
                case WaitKind::Until: due = later && s->predicate(); break;
                case WaitKind::While: due = later && !s->predicate(); break;
                case WaitKind::Child: due = later && s->links->child == nullptr; break;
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
            if (s && !s->finished && !s->running && s->wait == WaitKind::EndOfFrame) step(*s);
        }
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    std::size_t kept = 0;
    for (RoutineState* s : states_)
        if (s) {
            s->slot = static_cast<std::uint32_t>(kept);
            states_[kept++] = s;
        }
    states_.resize(kept);
}

}  // namespace engine
