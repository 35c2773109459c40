/*
 * New steps enter at the front of the list and are started from its back. Each start takes a fresh
 * serial number, and only the completion carrying the awaited serial removes its step and leads
 * on, at once or after a delayed call, to the next start or the final callback.
 */
#include "src/ui/popups/ActionQueue.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "src/ui/popups/DelayedActionRunner.h"

namespace game {

void DelayedActionRunner::start(OnComplete onComplete) {
    // The work gets an empty completion, so the step ends a fixed delay after this point, however
    // long the work takes.
    if (run) run(nullptr);
    engine::Tweens::delayedCall(delay, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ActionQueue::enqueue(std::shared_ptr<ActionRunner> runner) {
    if (!runner) return;
    runners.insert(runners.begin(), runner);
    if (runners.size() == 1 && !delaying_) start(runner);
}

void ActionQueue::setOnComplete(std::function<void()> callback, bool completeOnce) {
    onComplete = std::move(callback);
    isCompleteOnce = completeOnce;
}

void ActionQueue::remove(const std::shared_ptr<ActionRunner>& runner) { std::erase(runners, runner); }

void ActionQueue::start(const std::shared_ptr<ActionRunner>& runner) {
    const std::uint64_t serial = ++starts_;
    // Set before the step is started, since a step may complete inside the call and its serial
    // must already match.
    running_ = serial;
    auto done = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<ActionRunner> which = runner;
    ActionQueue* self = this;
    // Held for the call: a step may clear the queue (dropping the last owner) inside it.
    std::shared_ptr<ActionRunner> hold = runner;
    hold->start([self, alive, done, serial, which] {
        if (*done || alive.expired()) return;
        *done = true;
        self->onActionComplete(serial, which);
    });
}

void ActionQueue::onActionComplete(std::uint64_t serial, const std::weak_ptr<ActionRunner>& runner) {
    if (serial != running_) return;  // a dropped step while a newer one runs
    running_ = 0;
    if (std::shared_ptr<ActionRunner> ended = runner.lock()) std::erase(runners, ended);
    if (delay == 0) {
        startNextAction();
        return;
    }
    delaying_ = true;
    std::weak_ptr<bool> alive = alive_;
    ActionQueue* self = this;
    engine::Tweens::delayedCall(delay, [self, alive] {
        if (alive.expired()) return;
        self->delaying_ = false;
        self->startNextAction();
    });
}

void ActionQueue::startNextAction() {
    if (running_) return;
    if (!runners.empty()) {
        start(runners.back());
        return;
    }
    if (!onComplete) return;
    // A one-time callback is taken out before it runs, so it can set a new onComplete without
    // losing it.
    std::function<void()> callback = isCompleteOnce ? std::exchange(onComplete, {}) : onComplete;
    callback();
}

}  // namespace game
