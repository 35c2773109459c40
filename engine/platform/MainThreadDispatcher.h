#pragma once
// Hands work from any thread to the main thread. The frame loop calls runPending() once per frame.
#include <cstddef>
#include <functional>

namespace engine {

class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    // Any thread. The action runs on the main thread at the next runPending().
    static void post(Action action);

    // Main thread, once per frame: runs, oldest first, every action posted before this call.
    // Actions posted while it runs wait for the next call. An action that throws is logged as
    // an exception and the others still run.
    static void runPending();

    static std::size_t pendingCount();
    static void clear();  // drops every pending action (tests, shutdown)

    // The main thread is the one that started the program, unless a host binds another.
    static bool isMainThread();
    static void bindToCurrentThread();
};

}  // namespace engine
