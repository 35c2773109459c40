#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

BoxCollider2D::BoxCollider2D() { buildShape(Vector2::one()); }

// Written so that NaN, like a negative side, becomes zero.
void BoxCollider2D::setSize(Vector2 size) {
    size_ = {size.x > 0 ? size.x : 0.0f, size.y > 0 ? size.y : 0.0f};
    shapeChanged();
}

void BoxCollider2D::buildShape(Vector2 lossyScale) const {
    float hx = std::max(std::abs(size_.x * lossyScale.x) * 0.5f, kMinExtent);
    float hy = std::max(std::abs(size_.y * lossyScale.y) * 0.5f, kMinExtent);
    box_.SetAsBox(hx, hy);
    // Box2D pads polygons with a skin for its solver; triggers want the exact box.
    box_.m_radius = 0;
}

}  // namespace engine
