#pragma once
// A run with the windows between rounds and at its end registered, with the card views, the hero cell and
// the reward rows they show, the texts, and the data modules started so that rewards reach the account.
#include "engine/resources/TextTable.h"
#include "src/scenes/SceneKit.h"
#include "tests/data/DataFixture.h"
#include "tests/events/WheelFixture.h"

namespace game::testing {

class RunWindowsFixture : public WheelFixture {
protected:
    void startWindows() {
        engine::Texts::load(engine::Texts::defaultFile());
        datatest::startModules();
        startWheels();
        scenekit::registerVillageTemplates();
        scenekit::registerRunTemplates();
        scenekit::registerRewardTemplates();
        scenekit::registerRunWindowTemplates();
    }
};

}  // namespace game::testing
