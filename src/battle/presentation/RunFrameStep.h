#pragma once
// Drives a presentation object on the run clock: while a run exists its step is called from the run's
// per-frame action with the run's step, so it stands still while the run is paused; without a run (viewers,
// the lobby) the owner's update passes frame time through tickWithoutRun.
//
//     void onEnable() override { step_.start([this](float dt) { advance(dt); }); }
//     void onDisable() override { step_.stop(); }
//     void update() override { step_.tickWithoutRun(); }
#include <functional>

#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"

namespace game {

class GcQuorl;

class RunFrameStep {
public:
    RunFrameStep() = default;
    RunFrameStep(const RunFrameStep&) = delete;
    RunFrameStep& operator=(const RunFrameStep&) = delete;
    ~RunFrameStep() { stop(); }

    // Starting again replaces the earlier step, so a step never runs twice in one frame.
    void start(std::function<void(float)> step);
    void stop();
    void tickWithoutRun();
    bool isRunning() const { return static_cast<bool>(step_); }

private:
    std::function<void(float)> step_;
    engine::Ref<GcQuorl> run_;
    engine::ListenerId listener_ = 0;
};

}  // namespace game
