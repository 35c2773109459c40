#pragma once
// A picture and the colour it is shown in.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace game {

struct SpriteColor {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color = engine::Color::white();
};

}  // namespace game
