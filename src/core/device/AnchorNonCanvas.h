#pragma once
// Places a world object at one edge of an orthographic camera's view when created; z is never changed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class AnchorNonCanvas : public engine::Behaviour {
public:
    enum class AnchorDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    engine::Ref<engine::Camera> targetCamera;
    float anchorOffset = 0;  // world units, inward from the edge
    AnchorDirection anchorDirection = AnchorDirection::None;

    void awake() override { anchorToCamera(); }
    void anchorToCamera();
};

}  // namespace game
