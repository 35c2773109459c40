#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

CircleCollider2D::CircleCollider2D() { buildShape(Vector2::one()); }

// Written so that NaN, like a negative radius, becomes zero.
void CircleCollider2D::setRadius(float radius) {
    radius_ = radius > 0 ? radius : 0.0f;
    shapeChanged();
}

void CircleCollider2D::buildShape(Vector2 lossyScale) const {
    float scale = std::max(std::abs(lossyScale.x), std::abs(lossyScale.y));
    circle_.m_p.SetZero();
    circle_.m_radius = std::max(radius_ * scale, kMinExtent);
}

}  // namespace engine
