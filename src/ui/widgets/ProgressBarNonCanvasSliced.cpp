/*
 * Resizes the sliced sprites instead of scaling them, which keeps their end caps in shape.
 */
#include "src/ui/widgets/ProgressBarNonCanvasSliced.h"

#include <algorithm>

namespace game {
namespace {
void setRendererWidth(engine::SpriteRenderer* renderer, float w) {
    if (!renderer) return;
    // Only the width changes; the height set on the sprite stays.
    renderer->setSize({w, renderer->size().y});
}
}  // namespace

void ProgressBarNonCanvasSliced::setWidth(float newWidth) {
    width = newWidth;
    setRendererWidth(background, width);
    setRendererWidth(fill, width - 2 * fillWidthPadding);
}

void ProgressBarNonCanvasSliced::setValue(float newValue) {
    value_ = std::clamp(newValue, 0.0f, 1.0f);
    // With width 2 and padding 0.1, a value of 0.5 gives 0.8, while 0.1 gives 0 and is raised to
    // the minimum.
    setRendererWidth(fill, std::max(value_ * width - 2 * fillWidthPadding, kMinFillWidth));
}

void ProgressBarNonCanvasSliced::setFillColor(engine::Color color) {
    if (fill) fill->setColor(color);
}

float ProgressBarNonCanvasSliced::fillSizeX() const { return fill ? fill->size().x : 0.0f; }

}  // namespace game
