#pragma once
#include <box2d/b2_circle_shape.h>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D();

    // Local radius before scaling (by the larger of the x and y scales); negative counts as zero.
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShape(Vector2 lossyScale) const override;
    const b2Shape& shape() const override { return circle_; }

private:
    float radius_ = 0.5f;
    mutable b2CircleShape circle_;
};

}  // namespace engine
