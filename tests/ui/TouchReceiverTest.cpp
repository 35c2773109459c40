// The board's touch surface: press, per-frame drag deltas and release, and its height on tall screens.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "src/ui/tutorial/TouchReceiver.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {
using namespace game;
using engine::GameObject;

class TouchReceiverTest : public engine::testing::EngineFixture {
protected:
    // Builds the canvas, the tagged main camera and a receiver with its collider, then steps once
    // so they are running before a test sends input.
    TouchReceiver* surface() {
        uikit::canvas();
        GameObject* camGo = GameObject::create("Main Camera");
        camGo->setTag("MainCamera");
        camGo->addComponent<engine::Camera>()->setOrthographicSize(9.6f);
        camGo->transform()->setPosition({0, 0, -10});
        GameObject* go = GameObject::create("TouchReceiver");
        auto* collider = go->addComponent<engine::BoxCollider2D>();
        // Taller than the 19.2 units the camera sees, so presses do not miss it vertically.
        collider->setSize({20, 30});
        auto* receiver = go->addComponent<TouchReceiver>();
        receiver->boxCollider2D = collider;
        step();
        return receiver;
    }
};

TEST_F(TouchReceiverTest, DragDeltasSumToTheFingersPath) {
    TouchReceiver* r = surface();
    int downs = 0, ups = 0;
    engine::Vector3 sum;
    // Returns the ids that removeTouchListener() needs later to take off the press and release
    // callbacks together.
    auto ids = r->addTouchListener([&] { ++downs; }, [&] { ++ups; });
    r->addDraggingListener([&](engine::Vector3 d) { sum = sum + d; });
    engine::Input::pointerDown({100, 200});
    step();
    EXPECT_EQ(downs, 1);
    // Two moves of (15, -10) in screen units. Their sum is the whole path, (30, -20), so no
    // frame's delta is lost or counted twice; the release at the last position adds nothing.
    engine::Input::pointerMove({115, 190});
    step();
    engine::Input::pointerMove({130, 180});
    step();
    engine::Input::pointerUp({130, 180});
    step();
    EXPECT_EQ(ups, 1);
    EXPECT_FLOAT_EQ(sum.x, 30);
    EXPECT_FLOAT_EQ(sum.y, -20);
    EXPECT_FLOAT_EQ(sum.z, 0);
    r->removeTouchListener(ids);
    // A full press after the removal must leave the count at 1.
    engine::Input::pointerDown({300, 300});
    step();
    engine::Input::pointerUp({300, 300});
    step();
    EXPECT_EQ(downs, 1);
}

// The height grows with the screen: 2400 / 1920 = 1.25, so 16 becomes 20 while the width stays 10.
TEST_F(TouchReceiverTest, ATallScreenStretchesTheSurface) {
    engine::Screen::setSize(1080, 2400);
    GameObject* go = GameObject::create("TouchReceiver");
    auto* collider = go->addComponent<engine::BoxCollider2D>();
    collider->setSize({10, 16});
    go->addComponent<TouchReceiver>()->boxCollider2D = collider;
    // The stretch happens once the component runs, not when the collider is assigned.
    step();
    EXPECT_FLOAT_EQ(collider->size().x, 10);
    EXPECT_FLOAT_EQ(collider->size().y, 20);
    // The screen size is global, so it is put back for the tests that follow.
    engine::Screen::setSize(1080, 1920);
}

}  // namespace
