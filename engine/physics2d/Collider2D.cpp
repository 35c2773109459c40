#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    PointerHitAreas::remove(this);
    if (!Engine::exists()) return;
    if (Physics2D* physics = Engine::current().findSystem<Physics2D>()) physics->forget(this);
}

void Collider2D::onEnable() {
    Engine::current().system<Physics2D>().add(this);
    PointerHitAreas::add(this);
}

void Collider2D::onDisable() {
    PointerHitAreas::remove(this);
    if (physics_) physics_->remove(this);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (physics_) physics_->requery(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return getComponentInParent<Rigidbody2D>(); }

void Collider2D::resolveBody(unsigned bodyVersion) {
    body_ = getComponentInParent<Rigidbody2D>();
    bodyVersion_ = bodyVersion;
}

const b2AABB& Collider2D::updateWorldShape() const {
    const Transform& t = *transform();
    Vector3 position = t.position();
    z_ = position.z;
    // The z turn, read off the turned right axis; a degenerate axis (a rotation about x or y by a
    // right angle) counts as no turn.
    Vector3 right = t.rotation() * Vector3::right();
    float length = std::sqrt(right.x * right.x + right.y * right.y);
    b2Rot rot;
    if (length > 1e-6f) {
        rot.c = right.x / length;
        rot.s = right.y / length;
    } else {
        rot.SetIdentity();
    }
    Vector3 scale = t.lossyScale();
    buildShape({scale.x, scale.y});
    b2Vec2 local(offset_.x * scale.x, offset_.y * scale.y);
    xf_ = b2Transform(b2Vec2(position.x, position.y) + b2Mul(rot, local), rot);
    shape().ComputeAABB(&aabb_, xf_, 0);
    return aabb_;
}

Rect Collider2D::bounds() const {
    const b2AABB& box = updateWorldShape();
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::overlapPoint(Vector2 p) const {
    updateWorldShape();
    return shape().TestPoint(xf_, b2Vec2(p.x, p.y));
}

bool Collider2D::isTouching(const Collider2D* other) const {
    return physics_ && other && physics_->isTouching(this, other);
}

}  // namespace engine
