#pragma once
// A bar drawn with world sprites: its fill's X scale shows a fraction 0..1 (clamped there).
#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "src/core/utils/TransformExtensions.h"

namespace game {

class ProgressBarNonCanvasSliced : public engine::Behaviour {
public:
    // Set by the template builder: the fill, scaled from its left edge.
    engine::Transform* fill = nullptr;

    virtual void setValue(float value) {
        value_ = std::clamp(value, 0.0f, 1.0f);
        if (fill) TransformExtensions::setScaleX(fill, value_);
    }
    float value() const { return value_; }

private:
    float value_ = 1;
};

}  // namespace game
