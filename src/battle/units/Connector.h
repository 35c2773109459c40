#pragma once
// Marks a connector piece of a board tile's visual; copies of the visual remove these.
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Connector : public engine::Behaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
};

}  // namespace game
