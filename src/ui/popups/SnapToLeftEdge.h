#pragma once
// Keeps an object to the left of its origin by an amount that follows a rendered mesh's width (a mark beside
// a label of varying width): 0.04 s after each activation, offset = -(0.25 + 0.7 x width) on x.
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

class SnapToLeftEdge : public engine::Behaviour {
public:
    static constexpr float kDelay = 0.04f;

    engine::Ref<engine::Renderer> meshRenderer;
    float lastWidth = 0;
    engine::Vector3 snapOffset{};

    void onEnable() override;
    void snap();

private:
    static engine::Routine snapLater(SnapToLeftEdge* self);
};

}  // namespace game
