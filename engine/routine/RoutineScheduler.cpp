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

// A handle's id: the links' place in the low half, so that it leads back to them, and their count of starts
// in the high half. Never 0.
std::uint64_t idOf(const RoutineLinks& l) { return (std::uint64_t{l.starts} << 32) | (std::uint64_t{l.index} + 1); }
}  // namespace

void Routine::promise_type::unhandled_exception() { Debug::logException(std::current_exception()); }

void Routine::promise_type::setWait(const Wait& w) {
    if (w.kind == WaitKind::NextFrame || w.kind == WaitKind::EndOfFrame) state.wait = w.kind;
    else Engine::current().routines().keepWait(state, w.kind, w.seconds, WaitPredicate(w.predicate));
}

bool RoutineHandle::isRunning() const { return Engine::exists() && Engine::current().routines().isRunning(*this); }

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler::startChild(parent, std::move(child));
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_)
        if (RoutineState* gone = std::exchange(e.state, nullptr)) handleOf(*gone).destroy();
}

RoutineLinks& RoutineScheduler::makeLinks() {
    if (!spare_.empty()) {
        RoutineLinks* l = spare_.back();
        spare_.pop_back();
        return *l;
    }
    if (usedInLastBlock_ == kBlock) {
        blocks_.push_back(std::make_unique<RoutineLinks[]>(kBlock));
        usedInLastBlock_ = 0;
    }
    RoutineLinks& l = blocks_.back()[usedInLastBlock_];
    l.index = static_cast<std::uint32_t>((blocks_.size() - 1) * kBlock + usedInLastBlock_++);
    return l;
}

RoutineLinks* RoutineScheduler::find(RoutineHandle handle) const {
    const std::uint64_t index = (handle.id & 0xffffffffu) - 1;  // a null handle's wraps past every block
    if (index / kBlock >= blocks_.size()) return nullptr;
    RoutineLinks& l = blocks_[index / kBlock][index % kBlock];
    return l.id == handle.id ? &l : nullptr;
}

RoutineHandle RoutineScheduler::start(Behaviour& host, Routine routine, RoutineState* parent) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    RoutineState& s = h.promise().state;
    RoutineLinks& l = makeLinks();
    l.self = &s;
    l.host = Ref<Behaviour>(&host);
    l.hostRaw = &host;
    l.starts++;
    l.id = idOf(l);
    l.parent = parent;
    host.routineCount_++;
    running_++;
    if (startsFrame_ != time_.frameCount) {
        startsFrame_ = time_.frameCount;
        startsBegin_ = entries_.size();
    }
    s.slot = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({&s, &l});
    RoutineHandle handle{l.id};
    step(s);
    return handle;
}

void RoutineScheduler::step(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    linksOf(s).predicate.reset();
    handleOf(s).resume();
    s.running = false;
    endStep(s);
}

void RoutineScheduler::endStep(RoutineState& s) {
    if (s.finished) {  // stopped while it ran
        destroy(s);
        return;
    }
    if (handleOf(s).done()) {
        finish(s);
        return;
    }
    // The wait begins now, on the clock every routine of this frame sees.
    if (s.wait == WaitKind::ScaledTime) linksOf(s).waitTarget += time_.time;
    else if (s.wait == WaitKind::RealTime) linksOf(s).waitTarget += time_.unscaledTime;
    else if (s.wait == WaitKind::EndOfFrame) endOfFrameWaits_ = true;
}

// A step from a frame's yield, the commonest wait, and back into one: no condition to let go of (only until
// and while waits hold one), and a routine that yields again has suspended at an awaiter, so it is not done.
[[gnu::always_inline]] inline void RoutineScheduler::stepFromYield(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    handleOf(s).resume();
    s.running = false;
    if (s.wait != WaitKind::NextFrame || s.finished) endStep(s);
}

// Unlisted first, so that code run by the frame's destructors no longer finds it.
void RoutineScheduler::destroy(RoutineState& s) {
    Entry& e = entries_[s.slot];
    RoutineLinks& l = *e.links;
    e.state = nullptr;
    sweepNeeded_ = true;
    const std::uint32_t index = l.index;
    const std::uint32_t starts = l.starts;
    l = RoutineLinks{};
    l.index = index;
    l.starts = starts;
    spare_.push_back(&l);
    handleOf(s).destroy();
}

void RoutineScheduler::finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    RoutineLinks& l = linksOf(s);
    l.id = 0;
    running_--;
    if (l.hostRaw && l.host.get() == l.hostRaw) l.hostRaw->routineCount_--;
    else if (Behaviour* b = l.host.get()) b->routineCount_--;
    if (l.child) {
        RoutineState* c = l.child;
        l.child = nullptr;
        linksOf(*c).parent = nullptr;
        finish(*c);
    }
    if (l.parent) {
        RoutineLinks& p = linksOf(*l.parent);
        if (p.child == &s) p.child = nullptr;
        l.parent = nullptr;
    }
    if (!s.running) destroy(s);
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (RoutineLinks* l = find(handle)) finish(*l->self);
}

void RoutineScheduler::stopAll(const Behaviour& host) {
    for (std::size_t i = 0; i < entries_.size() && host.routineCount_ > 0; ++i) {
        RoutineState* s = entries_[i].state;
        if (s && !s->finished && entries_[i].links->hostRaw == &host) finish(*s);
    }
}

void RoutineScheduler::keepWait(RoutineState& s, WaitKind kind, double seconds, WaitPredicate&& predicate) {
    s.wait = kind;
    RoutineLinks& l = linksOf(s);
    l.waitTarget = seconds;
    if (holdsPredicate(kind) && predicate) l.predicate = std::move(predicate);
}

void RoutineScheduler::suspend(Routine::Handle h, Wait wait) {
    Engine::current().routines().keepWait(h.promise().state, wait.kind, wait.seconds, std::move(wait.predicate));
}

RoutineState* RoutineScheduler::startChild(Routine::Handle parent, Routine child) {
    RoutineState* p = &parent.promise().state;
    auto& self = Engine::current().routines();
    p->wait = WaitKind::Child;
    RoutineLinks& pl = self.linksOf(*p);
    pl.child = nullptr;
    Behaviour* host = pl.host.get();
    if (!host || !host->isActiveAndEnabled() || p->finished) return nullptr;
    RoutineHandle h = self.start(*host, std::move(child), p);
    RoutineLinks* cl = self.find(h);
    if (!cl) return nullptr;  // ended within its first step
    // The child's start may have moved the list, not the parent's links.
    pl.child = cl->self;
    return cl->self;
}

void RoutineScheduler::resumeDue() {
    const std::size_t n = startsFrame_ == time_.frameCount ? startsBegin_ : entries_.size();
    // Each step reads a frame on the heap: ask for the one a stride ahead.
    const std::size_t prefetched = n > kPrefetchAhead ? n - kPrefetchAhead : 0;
    std::size_t i = 0;
    for (; i < prefetched; ++i) {
        __builtin_prefetch(entries_[i + kPrefetchAhead].state);
        resumeIfDue(i);
    }
    for (; i < n; ++i) resumeIfDue(i);
    sweep();
}

// A step may start routines and move the list, so the list is read afresh for each routine. A listed routine
// that awaits a frame's yield is neither running (a step clears its wait first) nor finished (one that is not
// running is unlisted as it finishes), so the yield alone decides.
[[gnu::always_inline]] inline void RoutineScheduler::resumeIfDue(std::size_t i) {
    RoutineState* s = entries_[i].state;
    if (!s) return;
    if (s->wait == WaitKind::NextFrame) stepFromYield(*s);
    else if (isDue(entries_[i])) step(*s);
}

bool RoutineScheduler::isDue(Entry e) {
    RoutineState& s = *e.state;
    if (s.finished || s.running) return false;
    const RoutineLinks& l = *e.links;
    const FrameTime& t = time_;
    bool due = false;
    try {
        switch (s.wait) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::ScaledTime: due = t.time + kTimeSlack >= l.waitTarget; break;
            case WaitKind::RealTime: due = t.unscaledTime + kTimeSlack >= l.waitTarget; break;
            case WaitKind::Until: due = l.predicate(); break;
            case WaitKind::While: due = !l.predicate(); break;
            case WaitKind::Child: due = l.child == nullptr; break;
            case WaitKind::EndOfFrame:
            case WaitKind::None: break;
        }
    } catch (...) {
        Debug::logException(std::current_exception());
        finish(s);
        return false;
    }
    return due && !s.finished;
}

void RoutineScheduler::resumeEndOfFrame() {
    if (endOfFrameWaits_) {
        endOfFrameWaits_ = false;  // set again by any routine that waits for the next end of frame
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            RoutineState* s = entries_[i].state;
            if (s && !s->finished && !s->running && s->wait == WaitKind::EndOfFrame) step(*s);
        }
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    std::size_t kept = 0;
    for (const Entry& e : entries_)
        if (e.state) {
            e.state->slot = static_cast<std::uint32_t>(kept);
            entries_[kept++] = e;
        }
    entries_.resize(kept);
}

}  // namespace engine
