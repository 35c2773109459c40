#pragma once
// A body that groups the colliders on its object and below it: they never meet each other, and
// switching simulated off takes them all out of the trigger pass and the queries.
// There are no forces, gravity or collision responses: a non-static body only moves by its velocity,
// just before the trigger pass; everything else moves by its transform.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type) { bodyType_ = type; }
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool kinematic) { bodyType_ = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated) { simulated_ = simulated; }

    // World units per second; degrees per second.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    float angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }

    // World placement, read from and written to the transform.
    Vector2 position() const;
    void setPosition(Vector2 position);
    void movePosition(Vector2 position) { setPosition(position); }
    float rotation() const;  // degrees about z
    void setRotation(float degrees);

    // Moves by velocity over dt seconds (no-op for static or unsimulated bodies).
    void advance(float dt);

private:
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    Vector2 velocity_{};
    float angularVelocity_ = 0;
};

}  // namespace engine
