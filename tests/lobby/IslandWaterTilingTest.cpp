// The lobby's water: each patch drifts at its set speed times one factor of its own, on frame time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "src/lobby/shell/IslandWaterTiling.h"

namespace game {
namespace {

// Runs two water patches side by side, one drawn through an Image and one through a
// SpriteRenderer, and predicts where their textures should stand. The first step lets each patch
// scale its offsetSpeed in place, so the later sums use the scaled speed rather than the one that
// was set. The offsets are then compared with the prediction, with the picture and material that
// show them, and with a paused clock.
class IslandWaterTilingTest : public engine::testing::EngineFixture {
protected:
    // Brings a value into [0, 1), negative ones too: floor(-0.25) is -1, so -0.25 becomes 0.75.
    // The y speed is negative here, so cutting off the whole part would not do.
    static float wrapped(float v) { return v - std::floor(v); }
};

TEST_F(IslandWaterTilingTest, EachPatchDriftsAtItsSpeedTimesOneFactorOfItsOwn) {
    const engine::Vector2 speed{0.5f, -0.25f};
    engine::GameObject* ui = engine::GameObject::createUi("WaterPicture");
    auto* onImage = ui->addComponent<IslandWaterTiling>();
    onImage->image = ui->addComponent<engine::Image>();
    onImage->offsetSpeed = speed;
    engine::GameObject* world = engine::GameObject::create("WaterMesh");
    auto* onMesh = world->addComponent<IslandWaterTiling>();
    onMesh->meshRenderer = world->addComponent<engine::SpriteRenderer>();
    onMesh->offsetSpeed = speed;
    step();

    for (IslandWaterTiling* patch : {onImage, onMesh}) {
        // The factor is got back by division, so both parts of speed must stay non-zero.
        const float factor = patch->offsetSpeed.x / speed.x;
        EXPECT_GE(factor, IslandWaterTiling::kMinSpeedFactor);
        EXPECT_LE(factor, IslandWaterTiling::kMaxSpeedFactor);
        EXPECT_FLOAT_EQ(patch->offsetSpeed.y / speed.y, factor) << "one factor for both directions";
    }
    EXPECT_NE(onImage->offsetSpeed.x, onMesh->offsetSpeed.x) << "neighbours drift apart";

    // Taken after the first step, which may already have moved the water.
    const engine::Vector2 before[] = {onImage->offset(), onMesh->offset()};
    const int frames = 90;
    const float elapsed = static_cast<float>(frames * backend().frameTime());
    step(frames);
    const IslandWaterTiling* patches[] = {onImage, onMesh};
    for (int i = 0; i < 2; ++i) {
        const engine::Vector2 want{wrapped(before[i].x + patches[i]->offsetSpeed.x * elapsed),
                                   wrapped(before[i].y + patches[i]->offsetSpeed.y * elapsed)};
        EXPECT_NEAR(patches[i]->offset().x, want.x, 1e-4f) << i;
        EXPECT_NEAR(patches[i]->offset().y, want.y, 1e-4f) << i;
    }
    EXPECT_EQ(onImage->image->textureOffset().x, onImage->offset().x) << "the picture shows the offset";
    EXPECT_EQ(onMesh->meshRenderer->sharedMaterial()->mainTextureOffset().y, onMesh->offset().y);

    // A paused game's frame time stands still, and so does the water.
    engine::Time::setTimeScale(0);
    const engine::Vector2 paused = onImage->offset();
    step(10);
    EXPECT_EQ(onImage->offset().x, paused.x);
    engine::Time::setTimeScale(1);
}

}  // namespace
}  // namespace game
