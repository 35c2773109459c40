#include "app/QuitSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "engine/platform/Application.h"

namespace app {
namespace {

// Signals reach the whole process, so what the handler knows lives at process level, outside any engine.
std::atomic<bool> gSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler may only touch lock-free atomics");

void write(const char* text, std::size_t size) {
    // Nothing to do if stderr is gone; the quit goes on.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, size);
}

extern "C" void onQuitSignal(int) {
    if (gSignalled.exchange(true)) {
        constexpr char now[] = "rollbound: second signal, quitting at once\n";
        write(now, sizeof now - 1);
        _exit(1);
    }
    constexpr char first[] = "rollbound: quitting after this frame (signal again to quit at once)\n";
    write(first, sizeof first - 1);
    engine::Application::quit();
}

}  // namespace

void installQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void requestQuitIfSignalled() {
    if (gSignalled) engine::Application::quit();
}

}  // namespace app
