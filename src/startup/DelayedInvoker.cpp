#include "src/startup/DelayedInvoker.h"

namespace game {

void DelayedInvoker::onEnable() { startRoutine(invokeAfterDelay(this, delay)); }

engine::Routine DelayedInvoker::invokeAfterDelay(DelayedInvoker* self, float delay) {
    co_await engine::seconds(delay);
    // A copy: a call may change the list.
    const std::vector<std::function<void()>> calls = self->callback;
    for (const auto& call : calls)
        if (call) call();
}

}  // namespace game
