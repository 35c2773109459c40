#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Turns.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {

struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// What position(), rotation() and lossyScale() give, in one walk up instead of three and in their very order
// of arithmetic: the trigger pass asks it of every collider every frame.
Placement placementOf(const Transform& t) {
    constexpr int kDeepest = 16;
    const Transform* chain[kDeepest];  // the object, then its ancestors
    int n = 0;
    for (const Transform* a = &t; a; a = a->parent()) {
        if (n == kDeepest) return {t.position(), t.rotation(), t.lossyScale()};
        chain[n++] = a;
    }
    Placement out{t.localPosition(), chain[n - 1]->localRotation(), chain[n - 1]->localScale()};
    for (int i = n - 2; i >= 0; --i) {
        out.rotation = turns::compose(out.rotation, chain[i]->localRotation());
        out.scale = Vector3::scale(out.scale, chain[i]->localScale());
    }
    for (int i = 1; i < n; ++i)
        out.position = turns::turn(chain[i]->localRotation(), Vector3::scale(chain[i]->localScale(), out.position)) +
                       chain[i]->localPosition();
    return out;
}

}  // namespace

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

void Collider2D::setOffset(Vector2 offset) {
    offset_ = offset;
    shapeChanged();
}

const b2AABB& Collider2D::updateWorldShape() const {
    const auto [position, rotation, scale] = placementOf(*transform());
    z_ = position.z;
    if (!shapeBuilt_ || !(rotation == builtRotation_) || !(scale == builtScale_)) buildPlacedShape(rotation, scale);
    xf_.p = b2Vec2(position.x, position.y) + turnedOffset_;
    // Adding the position to the turned shape's bounds gives the very bounds Box2D would compute in place.
    aabb_.lowerBound = localBox_.lowerBound + xf_.p;
    aabb_.upperBound = localBox_.upperBound + xf_.p;
    return aabb_;
}

void Collider2D::buildPlacedShape(Quaternion rotation, Vector3 scale) const {
    // The z turn, read off the turned right axis; a degenerate axis (a rotation about x or y by a
    // right angle) counts as no turn.
    Vector3 right = rotation * Vector3::right();
    float length = std::sqrt(right.x * right.x + right.y * right.y);
    b2Rot rot;
    if (length > 1e-6f) {
        rot.c = right.x / length;
        rot.s = right.y / length;
    } else {
        rot.SetIdentity();
    }
    buildShape({scale.x, scale.y});
    turnedOffset_ = b2Mul(rot, b2Vec2(offset_.x * scale.x, offset_.y * scale.y));
    xf_.q = rot;
    shape().ComputeAABB(&localBox_, b2Transform(b2Vec2(0, 0), rot), 0);
    builtRotation_ = rotation;
    builtScale_ = scale;
    shapeBuilt_ = true;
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
