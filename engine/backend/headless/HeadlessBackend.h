#pragma once
#include "engine/backend/Backend.h"

namespace engine {

// No display and no audio device; every frame lasts the same time, so a run repeats exactly for a seed.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameTime = 1.0 / 120.0) : frameTime_(frameTime) {}

    const char* name() const override { return "headless"; }
    bool headless() const override { return true; }
    double nextFrameTime() override { return frameTime_; }
    void pollEvents(Engine&) override {}
    void present(Engine&) override {}
    // No window to draw over: the overlay is never called.
    void setOverlay(WindowOverlay*) override {}

    void setFrameTime(double seconds) { frameTime_ = seconds; }
    double frameTime() const { return frameTime_; }

private:
    double frameTime_;
};

}  // namespace engine
