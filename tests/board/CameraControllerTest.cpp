/*
 * Checks the camera's moves on a run without a board. Moves are clamped to bounds, keep to the
 * run's speed and pauses, and can be queued or combined with a zoom.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "src/board/map/CameraController.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

class BoardCamera : public testing::BoardFixture {
protected:
    BoardCamera() {
        engine::GameObject* go = engine::GameObject::create("Main Camera");
        go->setTag("MainCamera");
        camera = go->addComponent<engine::Camera>();
        camera->setOrthographic(true);
        controller = engine::GameObject::create("CameraController")->addComponent<CameraController>();
        // The targets in the tests are chosen against these bounds: 10 and -10 end at 2 and -3.
        controller->minBounds = {-2, -3};
        controller->maxBounds = {2, 3};
        startAndSettle(false);
    }
    engine::Vector3 at() const { return camera->transform()->position(); }

    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(BoardCamera, AMoveEndsClampedToTheBoundsWithItsZAtMinusTen) {
    bool done = false;
    controller->moveTo({10, -10, 5}, [&] { done = true; }, 0.5f);
    stepSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(at().x, 2);
    EXPECT_FLOAT_EQ(at().y, -3);
    EXPECT_FLOAT_EQ(at().z, -10);
}

TEST_F(BoardCamera, FollowsTheGameSpeedAndHoldsWhileThePauseLasts) {
    GameHelper::setTimeScale(2);
    controller->moveTo({2, 0, 0}, {}, 1.0f);
    // At double speed a one-second move takes half a second, so 0.25 seconds is halfway, near x =
    // 1. The remaining 0.25 seconds fit in the 0.3 stepped after the pause.
    stepSeconds(0.25);
    const float half = at().x;
    EXPECT_NEAR(half, 1.0f, 0.1f);
    run->pause();
    stepSeconds(1);
    EXPECT_FLOAT_EQ(at().x, half);
    run->resume();
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(at().x, 2);
}

TEST_F(BoardCamera, QueuedMovesRunOneAfterAnotherEachCallbackBeforeTheNext) {
    std::string order;
    controller->addToQueueCamera(engine::Vector3{1, 0, 0}, false, [&] { order += "a"; }, 0.2f);
    // The flag makes the target an offset: (0, 1) added to the first move's end at (1, 0) gives
    // (1, 1).
    controller->addToQueueCamera(engine::Vector3{0, 1, 0}, true, [&] { order += "b"; }, 0.2f);
    stepSeconds(0.25);
    EXPECT_EQ(order, "a");
    stepSeconds(0.25);
    EXPECT_EQ(order, "ab");
    EXPECT_FLOAT_EQ(at().x, 1);
    EXPECT_FLOAT_EQ(at().y, 1);
}

TEST_F(BoardCamera, ChangeToZoomsAlongAndCompletesOnce) {
    int done = 0;
    controller->changeTo({0, 0, 0}, 3, [&] { ++done; }, 0.2f);
    stepSeconds(0.3);
    // Move and zoom share one callback, which must not run once for each.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3);
}

}  // namespace
}  // namespace game
