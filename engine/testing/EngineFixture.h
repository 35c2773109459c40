#pragma once
// The smallest world a test needs: a headless engine (1/120 s frames), an in-memory preference store, a clock
// set to Monday 2026-06-01 10:00 and a seeded random source.
// Header-only so that the engine library itself does not depend on GoogleTest.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"

namespace engine::testing {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 120.0;

    EngineFixture() {
        Random::initState(12345);
        PlayerPrefs::openInMemory();
        Clock::setNow(DateTime(2026, 6, 1, 10, 0, 0));
        engine_ = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(kFrame));
    }
    ~EngineFixture() override {
        engine_.reset();
        PlayerPrefs::close();
        Clock::useSystemClock();
    }

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return static_cast<HeadlessBackend&>(engine_->backend()); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(backend().frameTime());
    }
    // Enough frames to cover the given seconds of unscaled time.
    void stepSeconds(double seconds) { step(static_cast<int>(std::ceil(seconds / backend().frameTime() - 1e-9))); }

    GameObject* find(std::string_view name) { return GameObject::find(name); }

    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
