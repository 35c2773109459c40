// Rotors turn their objects on the run clock: by their rate times the frame's run time, about the chosen
// axes, and not at all while the run is paused.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/projectiles/ListProjectileRotor.h"
#include "src/battle/projectiles/ProjectileRotor.h"
#include "src/battle/projectiles/ReflectionWallHolder.h"
#include "src/board/run/GcQuorl.h"

namespace game {
namespace {

// Gives each test a running clock without a board, as the rotors turn only while the run's time
// advances.
class RotorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        run = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        run->hasSceneRollingDice = false;
        // The run clock stands still for its first second, so this steps past it; otherwise the
        // first checks would see too small an angle.
        stepSeconds(1.5);
    }
    static float zOf(const engine::Transform* t) { return t->localEulerAngles().z; }
    GcQuorl* run = nullptr;
};

TEST_F(RotorTest, ARotorTurnsOnTheRunClockOnly) {
    auto* rotor = engine::GameObject::create("Spin")->addComponent<ProjectileRotor>();
    // At 90 degrees a second, half a second gives 45. One frame of 1/120 s is 0.75 degrees, so the
    // tolerance of 1 allows for a frame more or less.
    rotor->rotateVector = {0, 0, 90};
    stepSeconds(0.5);
    EXPECT_NEAR(zOf(rotor->transform()), 45, 1.0f);
    run->pause();
    stepSeconds(0.5);
    EXPECT_NEAR(zOf(rotor->transform()), 45, 1.0f);
}

TEST_F(RotorTest, AListTurnsEachObjectAtItsOwnRate) {
    engine::GameObject* host = engine::GameObject::create("Host");
    // The host stays off until the list is filled, so the component first runs with its entries in
    // place.
    host->setActive(false);
    auto* list = host->addComponent<ListProjectileRotor>();
    engine::Transform* a = engine::GameObject::create("A", host->transform())->transform();
    engine::Transform* b = engine::GameObject::create("B", host->transform())->transform();
    list->listRotor = {{a, {0, 0, 20}}, {b, {0, 0, 60}}};
    list->rotationSpace = RotationSpace::World;
    host->setActive(true);
    stepSeconds(1);
    EXPECT_NEAR(zOf(a), 20, 1.0f);
    EXPECT_NEAR(zOf(b), 60, 1.0f);
    EXPECT_NEAR(zOf(host->transform()), 0, 1e-4f) << "the host itself stays";
}

// A holder that wakes later replaces the earlier one as the instance, with no need to destroy the
// first.
TEST_F(RotorTest, TheWallHolderIsTheLatestToWakeAndWallsReadTheirPlace) {
    auto* first = engine::GameObject::create("Walls1")->addComponent<ReflectionWallHolder>();
    EXPECT_EQ(ReflectionWallHolder::instance(), first);
    auto* second = engine::GameObject::create("Walls2")->addComponent<ReflectionWallHolder>();
    EXPECT_EQ(ReflectionWallHolder::instance(), second);
    auto* wall = engine::GameObject::create("Top")->addComponent<ReflectionWall>();
    // The wall reports its own transform's position, so moving it after creation is enough.
    wall->transform()->setPosition({1.5f, 4, 0});
    EXPECT_FLOAT_EQ(wall->posX(), 1.5f);
    EXPECT_FLOAT_EQ(wall->posY(), 4);
}

}  // namespace
}  // namespace game
