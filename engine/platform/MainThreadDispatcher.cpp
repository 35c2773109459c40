#include "engine/platform/MainThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/Debug.h"

namespace engine {
namespace {
struct State {
    std::mutex mutex;
    std::deque<MainThreadDispatcher::Action> queue;
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};

// Process-wide, because worker threads post at any time, even while static objects are torn down at exit;
// an engine drops what is left in it when it ends, and answers check the world they were asked in.
State& state() {
    static State* s = new State;
    return *s;
}

// Binds the main thread before main() starts, whatever touches the dispatcher first.
[[maybe_unused]] const bool gBoundAtStart = (state(), true);
}  // namespace

void MainThreadDispatcher::post(Action action) {
    if (!action) return;
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(action));
}

void MainThreadDispatcher::runPending() {
    State& s = state();
    if (std::this_thread::get_id() != s.mainThread) {
        Debug::logError("MainThreadDispatcher::runPending called off the main thread; nothing run");
        return;
    }
    std::deque<Action> batch;
    {
        std::lock_guard lock(s.mutex);
        batch.swap(s.queue);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    }
}

std::size_t MainThreadDispatcher::pendingCount() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

void MainThreadDispatcher::clear() {
    std::deque<Action> dropped;
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.queue);
    }
    // Destroyed outside the lock: a captured object's destructor may post.
}

bool MainThreadDispatcher::isMainThread() { return std::this_thread::get_id() == state().mainThread; }

void MainThreadDispatcher::bindToCurrentThread() { state().mainThread = std::this_thread::get_id(); }

}  // namespace engine
