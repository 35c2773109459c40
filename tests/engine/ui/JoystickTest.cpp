/*
 * Presses, drags and releases a pointer on a Joystick and checks the direction it reports and
 * where its handle sits. The fixture builds the stick and notes its centre on the screen, from
 * which the tests measure their pointer offsets. Each pointer call is followed by step(), so the
 * stick is read after a frame has handled the input.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Joystick.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

// A 400 x 400 stick (radius 200) with a 100 x 100 handle at its centre.
class Joysticks : public engine::testing::EngineFixture {
protected:
    Joysticks() {
        GameObject* root = uikit::canvas();
        GameObject* area = uikit::image(root, "Stick", {540, 480}, {400, 400})->gameObject();
        stick = area->addComponent<Joystick>();
        handle = uikit::image(area, "Handle", {0, 0}, {100, 100})->rectTransform();
        // Both anchors sit at the middle of the area, so anchoredPosition reads directly as the
        // handle's offset from the centre.
        handle->setAnchorMin({0.5f, 0.5f});
        handle->setAnchorMax({0.5f, 0.5f});
        handle->setAnchoredPosition({0, 0});
        // Keeps the handle from being the target of a press at the centre, which is meant for the
        // area that carries the Joystick.
        handle->gameObject()->getComponent<Image>()->setRaycastTarget(false);
        stick->setHandle(handle);
        step();
        centre = *centreOf("Stick");
    }
    // The screen size is static and outlives the fixture, so the test that halves it must not pass
    // that on to the next one.
    ~Joysticks() override { Screen::setSize(1080, 1920); }

    void expectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }

    Joystick* stick;
    RectTransform* handle;
    Vector2 centre;
};

struct DragCase {
    // A fraction of the radius: 0.2 of 200 is 40 units, so an offset of 20 gives no direction.
    // Outside it the value is not rescaled: 60 gives 60 / 200 = 0.3.
    float deadZone;
    Vector2 offset;     // from the centre, in screen pixels (here the same as canvas units)
    Vector2 direction;
    Vector2 handleAt;
};

TEST_F(Joysticks, DirectionIsTheOffsetOverTheRadiusClampedToOne) {
    // The offset {300, 400} is 500 long and is cut to the radius of 200, which puts the handle at
    // {120, 160} and the direction at {0.6, 0.8}.
    const DragCase cases[] = {
        {0, {0, 0}, {0, 0}, {0, 0}},
        {0, {4, 0}, {0.02f, 0}, {4, 0}},  // below the drag threshold: still followed
        {0, {100, 0}, {0.5f, 0}, {100, 0}},
        {0, {0, -150}, {0, -0.75f}, {0, -150}},
        {0, {120, 160}, {0.6f, 0.8f}, {120, 160}},  // on the rim
        {0, {300, 400}, {0.6f, 0.8f}, {120, 160}},  // past it: clamped along the same line
        {0, {-900, 0}, {-1, 0}, {-200, 0}},         // far outside the area, the drag still steers
        {0.2f, {20, 0}, {0, 0}, {20, 0}},           // inside the dead zone: the handle moves, no direction
        {0.2f, {60, 0}, {0.3f, 0}, {60, 0}},
        {0.2f, {-300, 0}, {-1, 0}, {-200, 0}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dead zone " << c.deadZone << " offset " << c.offset.x << ","
                                          << c.offset.y);
        stick->setDeadZone(c.deadZone);
        // Pressing at the exact centre gives no offset, so the direction checked below comes from
        // the move alone.
        Input::pointerDown(centre);
        step();
        Input::pointerMove(centre + c.offset);
        step();
        EXPECT_TRUE(stick->isHeld());
        expectNear(stick->direction(), c.direction);
        // A looser tolerance than for the direction, since this is in canvas units up to 200 and
        // not a value up to 1.
        expectNear(handle->anchoredPosition(), c.handleAt, 1e-2f);
        Input::pointerUp(centre + c.offset);
        step();
        EXPECT_FALSE(stick->isHeld());
        // Compared exactly: release must put both back to zero, not merely near it.
        EXPECT_EQ(stick->direction(), Vector2{});
        EXPECT_EQ(handle->anchoredPosition(), Vector2{});
    }
}

TEST_F(Joysticks, APressAwayFromTheCentreSteersAtOnce) {
    // There is no move here; the press alone must give 100 / 200 = 0.5.
    Input::pointerDown(centre + Vector2{0, 100});
    step();
    expectNear(stick->direction(), {0, 0.5f});
    Input::pointerUp(centre + Vector2{0, 100});
    step();
    EXPECT_EQ(stick->direction(), Vector2{});
}

TEST_F(Joysticks, OffsetsAreInCanvasUnitsUnderTheScaler) {
    Screen::setSize(540, 960);  // the canvas is drawn at half size
    step();
    // Looked up again, because the stored `centre` belongs to the 1080 x 1920 screen.
    Vector2 at = *centreOf("Stick");
    Input::pointerDown(at);
    step();
    Input::pointerMove(at + Vector2{50, 0});  // 100 canvas units
    step();
    expectNear(stick->direction(), {0.5f, 0});
    expectNear(handle->anchoredPosition(), {100, 0}, 1e-2f);
}

TEST_F(Joysticks, SwitchedOffWhileHeldItStopsSteering) {
    Input::pointerDown(centre);
    step();
    Input::pointerMove(centre + Vector2{200, 0});
    step();
    expectNear(stick->direction(), {1, 0});
    stick->gameObject()->setActive(false);
    // No step() comes before these checks, so switching off must itself clear the direction and
    // the handle, without waiting for a frame.
    EXPECT_EQ(stick->direction(), Vector2{});
    EXPECT_EQ(handle->anchoredPosition(), Vector2{});
    // The release happens while the stick is inactive. Switched on again, it must not take up the
    // old press.
    Input::pointerUp(centre + Vector2{200, 0});
    step();
    stick->gameObject()->setActive(true);
    step();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->direction(), Vector2{});
}

}  // namespace
