#pragma once
// A bar drawn in the world from two sliced sprites: a background and a fill whose width follows a value in
// 0..1. The fill is inset by the padding at both ends at every value and never thinner than a sliver, so the
// sliced sprite does not collapse.
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class ProgressBarNonCanvasSliced : public engine::Behaviour {
public:
    static constexpr float kMinFillWidth = 0.015f;

    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* fill = nullptr;
    float width = 1;
    float fillWidthPadding = 0;

    virtual void setWidth(float newWidth);
    virtual void setValue(float newValue);
    void setFillColor(engine::Color color);
    float value() const { return value_; }
    float fillSizeX() const;

private:
    float value_ = 0;
};

}  // namespace game
