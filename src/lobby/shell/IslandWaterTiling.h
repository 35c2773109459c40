#pragma once
// The water under the lobby's islands: its picture drifts by offsetSpeed (picture lengths a second of frame
// time), each patch a little faster or slower than its neighbours so that they do not move as one.
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Renderer;
}  // namespace engine

namespace game {

class IslandWaterTiling : public engine::Behaviour {
public:
    static constexpr float kMinSpeedFactor = 0.9f;
    static constexpr float kMaxSpeedFactor = 1.1f;

    // A world renderer scrolls its material's main texture; a canvas picture its own texture offset.
    engine::Ref<engine::Renderer> meshRenderer;
    engine::Ref<engine::Image> image;
    engine::Vector2 offsetSpeed{0, 0};

    void start() override;
    void update() override;

    engine::Vector2 offset() const;

private:
    void setOffset(engine::Vector2 offset);
};

}  // namespace game
