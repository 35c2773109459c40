/*
 * Copies a target's position plus an offset onto its own object each update, clamped to limits
 * that start reads once; without a target it stays put.
 */
#include "src/battle/projectiles/ObjectFollower2D.h"

#include <algorithm>

#include "src/battle/presentation/MetaMapDragging.h"

namespace game {

void ObjectFollower2D::start() {
    // Without a MetaMapDragging both limits stay 0, which pins x and y to 0.
    if (MetaMapDragging* dragging = MetaMapDragging::instance()) {
        limitX_ = dragging->limitUp();
        limitY_ = dragging->limitDown();
    }
}

void ObjectFollower2D::update() {
    const engine::Transform* t = target_.get();
    if (!t) return;
    const engine::Vector3 p = t->position();
    const float z = transform()->position().z;
    // With limitX_ at 5, a target at x 7 puts the object at 5.
    transform()->setPosition({std::clamp(p.x + offset.x, -limitX_, limitX_), std::clamp(p.y + offset.y, -limitY_, limitY_), z});
}

}  // namespace game
