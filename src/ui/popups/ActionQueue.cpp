#include "src/ui/popups/ActionQueue.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "src/ui/popups/DelayedActionRunner.h"

namespace game {

void DelayedActionRunner::start(OnComplete onComplete) {
    if (run) run(nullptr);
    engine::Tweens::delayedCall(delay, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ActionQueue::enqueue(std::shared_ptr<ActionRunner> runner) {
    if (!runner) return;
    runners.insert(runners.begin(), runner);
    if (runners.size() == 1) start(runner);
}

void ActionQueue::setOnComplete(std::function<void()> callback, bool completeOnce) {
    onComplete = std::move(callback);
    isCompleteOnce = completeOnce;
}

void ActionQueue::remove(const std::shared_ptr<ActionRunner>& runner) { std::erase(runners, runner); }

void ActionQueue::start(const std::shared_ptr<ActionRunner>& runner) {
    running_ = runner.get();
    auto done = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = alive_;
    ActionQueue* self = this;
    const ActionRunner* which = runner.get();
    // The runner is held for the call: a step may clear the queue (dropping the last owner) inside it.
    std::shared_ptr<ActionRunner> hold = runner;
    hold->start([self, alive, done, which] {
        if (*done || alive.expired()) return;
        *done = true;
        self->onActionComplete(which);
    });
}

void ActionQueue::onActionComplete(const ActionRunner* runner) {
    if (runner != running_) return;  // a dropped step while a newer one runs
    running_ = nullptr;
    auto listed = std::find_if(runners.begin(), runners.end(), [runner](const auto& r) { return r.get() == runner; });
    if (listed != runners.end()) runners.erase(listed);
    if (delay == 0) {
        startNextAction();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    ActionQueue* self = this;
    engine::Tweens::delayedCall(delay, [self, alive] {
        if (!alive.expired()) self->startNextAction();
    });
}

void ActionQueue::startNextAction() {
    if (running_) return;  // a step enqueued during the delay has already started
    if (!runners.empty()) {
        start(runners.back());
        return;
    }
    if (!onComplete) return;
    std::function<void()> callback = isCompleteOnce ? std::exchange(onComplete, {}) : onComplete;
    callback();
}

}  // namespace game
