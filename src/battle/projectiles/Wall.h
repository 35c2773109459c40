#pragma once
// A scene marker with a picture and no behaviour.
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Wall : public engine::Behaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
};

}  // namespace game
