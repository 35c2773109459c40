// The stick and the camera follower: a stick at rest gives no direction, the follower keeps the camera on
// its target inside the drag limits, and switching between the stick and dragging keeps at most one
// follower on the camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Joystick.h"
#include "src/battle/presentation/MetaMapDragging.h"
#include "src/battle/projectiles/JoystickMainPlayer.h"
#include "src/battle/projectiles/ObjectFollower2D.h"

namespace game {
namespace {

// The base fixture supplies step(), and SetUp builds a small scene on top of it: a drag limiter, a
// tagged camera, a joystick player and a target. Each test then drives the player through init or
// setUiDragging and reads the result off the camera.
class FollowCameraTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        auto* drag = engine::GameObject::create("Dragging")->addComponent<MetaMapDragging>();
        // With these limits the camera stays within 3 of the origin in x and 2 in y, so a target
        // at (10, -10) leaves it at (3, -2).
        drag->setLimit(3, 2, 0, 0);
        engine::GameObject* cam = engine::GameObject::create("Camera");
        cam->setTag("MainCamera");
        camera = cam->addComponent<engine::Camera>();
        camera->transform()->setPosition({0, 0, -10});
        engine::GameObject* host = engine::GameObject::create("Joystick");
        // The host stays inactive until both references are set, so nothing that runs on
        // activation finds joystick or dragReceiver null.
        host->setActive(false);
        player = host->addComponent<JoystickMainPlayer>();
        player->joystick = engine::GameObject::create("Stick")->addComponent<engine::Joystick>();
        player->dragReceiver = engine::GameObject::create("DragReceiver");
        host->setActive(true);
        target = engine::GameObject::create("Target")->transform();
    }
    engine::Camera* camera = nullptr;
    JoystickMainPlayer* player = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(FollowCameraTest, AStickAtRestGivesNoDirection) {
    const engine::Vector3 d = player->getDirectionNomalized();
    // Dividing a zero vector by its length would give NaN, which equals nothing, so the exact
    // comparison catches that too.
    EXPECT_EQ(d.sqrMagnitude(), 0.0f);
}

TEST_F(FollowCameraTest, TheCameraFollowsInsideTheDragLimits) {
    player->init(target);
    EXPECT_FALSE(player->dragReceiver->activeSelf());
    target->setPosition({1, 1, 5});
    step(2);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 1);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10) << "z stays";
    target->setPosition({10, -10, 0});
    step();
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 3) << "the upper limit bounds x";
    EXPECT_FLOAT_EQ(camera->transform()->position().y, -2) << "the lower limit bounds y";
}

TEST_F(FollowCameraTest, LimitsOfZeroPinTheCameraToTheOrigin) {
    // Replaces the limits from SetUp through the singleton, before the follower exists.
    MetaMapDragging::instance()->setLimit(0, 0, 0, 0);
    player->init(target);
    target->setPosition({4, -3, 0});
    step(2);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 0);
}

TEST_F(FollowCameraTest, InitTwiceKeepsOneFollowerAndDraggingRemovesIt) {
    engine::Transform* other = engine::GameObject::create("Other")->transform();
    player->init(target);
    player->init(other);
    // The second init must retarget or replace the follower, not stack another one that would pull
    // the camera towards the old target.
    EXPECT_EQ(camera->gameObject()->getComponents<ObjectFollower2D>().size(), 1u);
    EXPECT_EQ(camera->gameObject()->getComponent<ObjectFollower2D>()->target(), other);
    player->setUiDragging();
    // The removal is checked a frame later, so the follower need not vanish inside the call
    // itself.
    step();
    EXPECT_EQ(camera->gameObject()->getComponent<ObjectFollower2D>(), nullptr);
    EXPECT_TRUE(player->dragReceiver->activeSelf());
    EXPECT_FALSE(player->joystick->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
