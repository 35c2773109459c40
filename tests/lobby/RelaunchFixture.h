/*
 * Runs a headless engine over a store file in a temporary folder, so a test can end one run and
 * start another on the same saved data. A test calls launch first, steps frames as it needs, and
 * calls quit before the next launch. The store is opened before the engine and modules start, and
 * quit drops the engine before closing it.
 */
#pragma once
// A lobby that can be quit and launched again over the same store file, as a player closing the game and
// opening it later would.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "src/startup/StartupModules.h"
#include "tests/data/DataFixture.h"

namespace game::testing {

class LobbyRelaunch : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the engine.
    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* canvas = nullptr;

    void launch() {
        engine::Debug::setEnabled(false);
        engine::PlayerPrefs::open((folder / "prefs.db").string());
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(1.0 / 120));
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
        scenekit::buildCanvasGlobal();
        canvas = scenekit::localCanvas("SceneCanvas", 0);
        datatest::startModules();
        for (IHelperInit* module : startupModules()) module->lateInit();
        step(2);
    }
    void quit() {
        engine_.reset();
        engine::PlayerPrefs::close();
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine_->step(1.0 / 120);
    }
    // Closes the store for a test that ended without quit.
    ~LobbyRelaunch() override {
        if (engine::PlayerPrefs::isOpen()) engine::PlayerPrefs::close();
        engine::Debug::setEnabled(true);
    }
};

}  // namespace game::testing
