/*
 * Keeps one step callback and feeds it from the run's frame action or from the owner's update;
 * run_ decides which of the two is used.
 */
#include "src/battle/presentation/RunFrameStep.h"

#include "engine/time/Time.h"
#include "src/board/run/GcQuorl.h"

namespace game {

void RunFrameStep::start(std::function<void(float)> step) {
    stop();
    step_ = std::move(step);
    // Viewers and the lobby step it without a run, through tickWithoutRun.
    GcQuorl* run = GcQuorl::instance();
    if (!run) return;
    run_ = run;
    listener_ = run->onGameFrame().add([this, run] { step_(run->deltaTime()); });
}

void RunFrameStep::stop() {
    // The listener captures this, so it has to be removed before the object goes away.
    if (GcQuorl* run = run_.get()) run->onGameFrame().remove(listener_);
    run_ = {};
    listener_ = 0;
    step_ = nullptr;
}

void RunFrameStep::tickWithoutRun() {
    if (!step_ || run_) return;
    step_(engine::Time::deltaTime());
}

}  // namespace game
