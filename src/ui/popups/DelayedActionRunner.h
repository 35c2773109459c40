#pragma once
// A step that lasts exactly `delay` seconds of scaled time, however long its work takes: the work is told
// no completion, and the step ends when the delay is over.
#include "src/ui/popups/ActionRunner.h"

namespace game {

class DelayedActionRunner : public ActionRunner {
public:
    float delay = 0;

    explicit DelayedActionRunner(DLG_Run run) : ActionRunner(std::move(run)) {}
    DelayedActionRunner(float delay, DLG_Run run) : ActionRunner(std::move(run)), delay(delay) {}

    void start(OnComplete onComplete) override;
};

}  // namespace game
