#pragma once
// One asynchronous step of an ActionQueue: its delegate does the work and calls the completion it is given
// exactly once when done (it may do so at once, inside the call).
#include <functional>
#include <utility>

namespace game {

class ActionRunner {
public:
    using OnComplete = std::function<void()>;
    using DLG_Run = std::function<void(OnComplete onComplete)>;

    DLG_Run run;

    explicit ActionRunner(DLG_Run run) : run(std::move(run)) {}
    virtual ~ActionRunner() = default;

    virtual void start(OnComplete onComplete) {
        if (run) run(std::move(onComplete));
    }
};

}  // namespace game
