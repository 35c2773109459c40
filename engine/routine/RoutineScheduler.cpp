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
}  // namespace

void Routine::promise_type::unhandled_exception() { Debug::logException(std::current_exception()); }

bool RoutineHandle::isRunning() const { return Engine::exists() && Engine::current().routines().isRunning(*this); }

void WaitAwaiter::await_suspend(Routine::Handle h) const { RoutineScheduler::suspend(h, wait); }

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler::startChild(parent, std::move(child));
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_)
        if (s->handle) s->handle.destroy();
}

RoutineHandle RoutineScheduler::start(Behaviour& host, Routine routine, RoutineState* parent) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto owned = std::make_unique<RoutineState>();
    RoutineState* s = owned.get();
    s->handle = h;
    s->host = Ref<Behaviour>(&host);
    s->hostRaw = &host;
    s->id = nextId_++;
    s->parent = parent;
    h.promise().state = s;
    host.routineCount_++;
    states_.push_back(std::move(owned));
    byId_[s->id] = s;
    RoutineHandle handle{s->id};
    step(*s);
    return handle;
}

void RoutineScheduler::step(RoutineState& s) {
    s.running = true;
    s.wait = Wait{WaitKind::None, 0, {}};
    s.handle.resume();
    s.running = false;
    if (s.finished) {  // stopped while it ran
        s.handle.destroy();
        s.handle = {};
        return;
    }
    if (s.handle.done()) finish(s);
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
    RoutineState* s = h.promise().state;
    const FrameTime& t = Engine::current().time();
    s->waitFrame = t.frameCount;
    if (wait.kind == WaitKind::ScaledTime) s->waitTarget = t.time + wait.seconds;
    if (wait.kind == WaitKind::RealTime) s->waitTarget = t.unscaledTime + wait.seconds;
    s->wait = std::move(wait);
}

RoutineState* RoutineScheduler::startChild(Routine::Handle parent, Routine child) {
    RoutineState* p = parent.promise().state;
    auto& self = Engine::current().routines();
    p->wait = Wait{WaitKind::Child, 0, {}};
    p->waitFrame = Engine::current().time().frameCount;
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
    const FrameTime& t = Engine::current().time();
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = states_[i].get();
        if (s->finished || s->running || !s->handle) continue;
        bool later = t.frameCount > s->waitFrame;
        bool due = false;
        try {
            switch (s->wait.kind) {
                case WaitKind::NextFrame: due = later; break;
                case WaitKind::ScaledTime: due = later && t.time + kTimeSlack >= s->waitTarget; break;
                case WaitKind::RealTime: due = later && t.unscaledTime + kTimeSlack >= s->waitTarget; break;
                case WaitKind::Until: due = later && s->wait.predicate(); break;
                case WaitKind::While: due = later && !s->wait.predicate(); break;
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
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = states_[i].get();
        if (!s->finished && !s->running && s->handle && s->wait.kind == WaitKind::EndOfFrame) step(*s);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->running; });
}

}  // namespace engine
