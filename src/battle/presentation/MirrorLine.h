#pragma once
// A line between two points, reaching offset past each end, whose texture repeats every textureLengthScale
// units and scrolls to the left. The scroll runs on frame time: neither the run's pause nor the game speed
// changes it.
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

namespace game {

class MirrorLine : public engine::Behaviour {
public:
    static constexpr float kSamePoint = 1e-5f;

    // Set by the scene.
    engine::Ref<engine::LineRenderer> line;
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;
    float offset = 0;

    void update() override { scroll(engine::Time::deltaTime()); }

    void show(engine::Vector3 start, engine::Vector3 end);

private:
    void scroll(float dt);

};

}  // namespace game
