/*
 * Placement lives in the transform alone: the getters read it afresh and the setters write it
 * through, so no copy here can go stale. Construction registers the body with Physics2D, and
 * advance() moves it through those same setters.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

Rigidbody2D::Rigidbody2D() { Engine::current().system<Physics2D>().addBody(this); }

Rigidbody2D::~Rigidbody2D() {
    // During shutdown the engine may already be gone, so its existence is tested before current()
    // is used.
    if (!Engine::exists()) return;
    if (Physics2D* physics = Engine::current().findSystem<Physics2D>()) physics->bodiesChanged();
}

Vector2 Rigidbody2D::position() const { return transform()->position(); }

void Rigidbody2D::setPosition(Vector2 p) {
    Vector3 old = transform()->position();
    transform()->setPosition({p.x, p.y, old.z});
}

float Rigidbody2D::rotation() const {
    Vector3 right = transform()->rotation() * Vector3::right();
    // atan2 spans -180 to 180 degrees, so a body set to 190 reads back as -170.
    return std::atan2(right.y, right.x) * mathf::Rad2Deg;
}

void Rigidbody2D::setRotation(float degrees) { transform()->setRotation(Quaternion::euler(0, 0, degrees)); }

void Rigidbody2D::advance(float dt) {
    if (!simulated_ || bodyType_ == RigidbodyType2D::Static) return;
    if (velocity_ != Vector2::zero()) setPosition(position() + velocity_ * dt);
    if (angularVelocity_ != 0) setRotation(rotation() + angularVelocity_ * dt);
}

}  // namespace engine
