#pragma once
// Four colours at the corners of a label, blended across it and multiplied with its colour.
#include <array>

#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"

namespace engine {

struct VertexGradient {
    Color topLeft = Color::white(), topRight = Color::white();
    Color bottomLeft = Color::white(), bottomRight = Color::white();

    VertexGradient() = default;
    explicit VertexGradient(Color all) : topLeft(all), topRight(all), bottomLeft(all), bottomRight(all) {}
    VertexGradient(Color tl, Color tr, Color bl, Color br) : topLeft(tl), topRight(tr), bottomLeft(bl), bottomRight(br) {}

    // At a point of the label, 0..1 from its bottom left.
    Color at(Vector2 p) const {
        Color bottom = Color::lerpUnclamped(bottomLeft, bottomRight, p.x);
        Color top = Color::lerpUnclamped(topLeft, topRight, p.x);
        return Color::lerpUnclamped(bottom, top, p.y);
    }
    // In a draw command's corner order: bottom left, top left, top right, bottom right.
    std::array<Color, 4> corners() const { return {bottomLeft, topLeft, topRight, bottomRight}; }
    bool operator==(const VertexGradient&) const = default;
};

}  // namespace engine
