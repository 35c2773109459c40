#pragma once
// A hidden window on SDL's dummy video driver with an engine on it, for tests of the window backend; skips
// where SDL cannot open one. Each test gets a screenshot path of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine::testing {

class SdlWindowFixture : public ::testing::Test {
protected:
    explicit SdlWindowFixture(bool softwareRenderer = false) : softwareRenderer_(softwareRenderer) {}

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SdlBackendOptions options;
        options.hidden = true;
        options.targetFrameRate = 0;
        options.softwareRenderer = softwareRenderer_;
        try {
            auto owned = std::make_unique<SdlBackend>(options);
            backend = owned.get();
            engine = std::make_unique<Engine>(std::move(owned));
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "SDL cannot open a window here: " << e.what();
        }
        shot = (std::filesystem::temp_directory_path() / ("rollbound-shot-" + std::to_string(::getpid()) + ".png"))
                   .string();
    }
    void TearDown() override {
        engine.reset();
        if (!shot.empty()) std::remove(shot.c_str());
    }

    std::unique_ptr<Engine> engine;
    SdlBackend* backend = nullptr;
    std::string shot;

private:
    bool softwareRenderer_;
};

}  // namespace engine::testing
