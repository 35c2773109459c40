#pragma once
// Lets a routine wait for a tween: `TweenOutcome how = co_await tween.awaitCompletion();` resumes the
// routine the frame after the tween ends (at the latest), with how it ended.
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Shared by a tween and whoever awaits it, so that the outcome outlives the pooled tween.
struct TweenAwaitState {
    bool done = false;
    TweenOutcome outcome = TweenOutcome::Killed;
};

class TweenAwaiter {
public:
    explicit TweenAwaiter(std::shared_ptr<TweenAwaitState> state) : state_(std::move(state)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    TweenOutcome await_resume() const noexcept { return state_->outcome; }

private:
    std::shared_ptr<TweenAwaitState> state_;
};

}  // namespace engine
