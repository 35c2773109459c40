#pragma once
// The smallest world a test needs: a headless engine (1/120 s frames), an in-memory preference store, a clock
// set to Monday 2026-06-01 10:00, a seeded random source, a data folder of its own, a finger to tap and drag
// objects by name and a keyboard to type with.
// Header-only so that the engine library itself does not depend on GoogleTest.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::testing {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 120.0;

    EngineFixture() : playerDataPath_(Application::persistentDataPath()) {
        // Files a test's world writes (the simulated store's, a download) land in a folder of its own, never
        // in the player's real data folder.
        Application::setPersistentDataPath(dataFolder_.path().string());
        Random::initState(12345);
        PlayerPrefs::openInMemory();
        Clock::setNow(DateTime(2026, 6, 1, 10, 0, 0));
        engine_ = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(kFrame));
    }
    ~EngineFixture() override {
        engine_.reset();
        PlayerPrefs::close();
        Clock::useSystemClock();
        Application::setPersistentDataPath(playerDataPath_);
    }

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return static_cast<HeadlessBackend&>(engine_->backend()); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(backend().frameTime());
    }
    // Enough frames to cover the given seconds of unscaled time.
    void stepSeconds(double seconds) { step(static_cast<int>(std::ceil(seconds / backend().frameTime() - 1e-9))); }

    GameObject* find(std::string_view name) { return GameObject::find(name); }

    // Presses and releases the finger on the screen centre of the active object with this name (its
    // rectangle in the UI, its position through the main camera in the world), a frame each.
    bool tap(std::string_view name) {
        auto at = centreOf(name);
        if (!at) return false;
        Input::pointerDown(*at);
        step();
        Input::pointerUp(*at);
        step();
        return true;
    }

    // Presses on the object, moves by deltaPixels in equal steps over frames frames, then releases.
    bool drag(std::string_view name, Vector2 deltaPixels, int frames) {
        auto at = centreOf(name);
        if (!at) return false;
        frames = frames < 1 ? 1 : frames;
        Input::pointerDown(*at);
        step();
        for (int i = 1; i <= frames; ++i) {
            Input::pointerMove(*at + deltaPixels * (static_cast<float>(i) / static_cast<float>(frames)));
            step();
        }
        Input::pointerUp(*at + deltaPixels);
        step();
        return true;
    }

    // Types UTF-8 text ('\b' for Backspace, '\n' for Return) into the frame that follows.
    void type(std::string_view text) {
        Input::textTyped(text);
        step();
    }
    // A key that goes down for one frame.
    void pressKey(KeyCode key) {
        Input::keyDown(key);
        step();
        Input::keyUp(key);
    }

    std::optional<Vector2> centreOf(std::string_view name) {
        GameObject* go = find(name);
        if (!go) {
            ADD_FAILURE() << "no active object named " << name;
            return std::nullopt;
        }
        engine_->system<EventSystem>();
        Canvas::forceUpdateCanvases();
        LayoutRebuilder::rebuildDirtyLayouts();
        return RectTransformUtility::screenCenterOf(go);
    }

    TempFolder dataFolder_;
    std::string playerDataPath_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
