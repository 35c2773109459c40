/*
 * Checks that the speed switch changes the game's time scale on a click and shows the normal look
 * at speed 1 and the alternative look at other speeds. Each test activates the switch itself, so
 * the time scale can be set first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/map/MetaGameSpeed.h"
#include "src/board/run/GameHelper.h"

namespace game {
namespace {

class SpeedSwitch : public engine::testing::EngineFixture {
protected:
    SpeedSwitch() {
        engine::GameObject* go = engine::GameObject::create("Speed");
        // Inactive until a test wakes it, so both looks are assigned before it first shows one.
        go->setActive(false);
        speed = go->addComponent<MetaGameSpeed>();
        speed->normalLook = engine::GameObject::create("Normal");
        speed->alternativeLook = engine::GameObject::create("Other");
    }
    MetaGameSpeed* speed = nullptr;
};

TEST_F(SpeedSwitch, ShowsTheNormalLookOnlyAtSpeedOne) {
    speed->gameObject()->setActive(true);
    EXPECT_TRUE(speed->normalLook->activeSelf());
    speed->onClick(2);
    EXPECT_EQ(GameHelper::timeScale(), 2.0f);
    EXPECT_FALSE(speed->normalLook->activeSelf());
    EXPECT_TRUE(speed->alternativeLook->activeSelf());
    speed->onClick(1);
    EXPECT_TRUE(speed->normalLook->activeSelf());
}

TEST_F(SpeedSwitch, StartingKeepsTheSpeedInForce) {
    // Set before activation: a switch that reset the speed to 1 on start would fail here.
    GameHelper::setTimeScale(0.5f);
    speed->gameObject()->setActive(true);
    step();
    EXPECT_EQ(GameHelper::timeScale(), 0.5f);
    EXPECT_TRUE(speed->alternativeLook->activeSelf());
}

}  // namespace
}  // namespace game
