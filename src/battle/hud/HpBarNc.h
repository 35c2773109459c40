#pragma once
// A world bar whose fill sprite is as wide as its share of maxWidth; the share is clamped to 0..1.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class HpBarNc : public engine::Behaviour {
public:
    // Set by the scene; the fill is drawn sliced, at its own size.
    engine::Ref<engine::SpriteRenderer> barFill;
    float maxWidth = 1;

    void setValue(float value);
};

}  // namespace game
