/*
 * Runs CameraShakeHelper in a scene with one tagged camera and in a scene with none, stepping
 * fixture time and reading back the shaking flag, the camera position and the recorded haptics.
 * The haptics record is emptied before each scenario because the checks read its total size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/tables/CameraShakeHelper.h"

namespace game {
namespace {

class CameraShake : public engine::testing::EngineFixture {
protected:
    CameraShake() {
        engine::GameObject* go = engine::GameObject::create("Main Camera");
        go->setTag("MainCamera");
        go->transform()->setPosition({1, 2, -10});
        camera = go->addComponent<engine::Camera>();
        engine::Haptics::clearRecorded();
    }
    engine::Camera* camera = nullptr;
};

TEST_F(CameraShake, ASecondShakeEndsTheFirstWhereItBeganAndShakesAlone) {
    CameraShakeHelper::shake(nullptr, 1.0f, 0.4f, 15, 100, false);
    stepSeconds(0.3);
    EXPECT_TRUE(CameraShakeHelper::isShaking());
    // Only 0.3 s of the first shake's 1.0 s have passed here, so the two overlap; the 0.4 s step
    // below outlives the second shake but not the first.
    CameraShakeHelper::shake(camera, 0.3f, 0.5f, 30, 180, true);
    stepSeconds(0.4);
    EXPECT_FALSE(CameraShakeHelper::isShaking());
    const engine::Vector3 at = camera->transform()->position();
    EXPECT_NEAR(at.x, 1, 1e-4);
    EXPECT_NEAR(at.y, 2, 1e-4);
    EXPECT_EQ(engine::Haptics::recorded().size(), 2u);
}

class NoCamera : public engine::testing::EngineFixture {};

TEST_F(NoCamera, AShakeWithoutAnyCameraDoesNothing) {
    engine::Haptics::clearRecorded();
    CameraShakeHelper::shake(nullptr, 0.3f, 0.5f, 30, 180, true);
    EXPECT_FALSE(CameraShakeHelper::isShaking());
    EXPECT_TRUE(engine::Haptics::recorded().empty());
}

}  // namespace
}  // namespace game
