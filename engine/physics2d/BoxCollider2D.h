#pragma once
#include <box2d/b2_polygon_shape.h>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D();

    // Local size before scaling; negative sides count as zero. Changes apply from the next pass.
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);

protected:
    void buildShape(Vector2 lossyScale) const override;
    const b2Shape& shape() const override { return box_; }

private:
    Vector2 size_{1, 1};
    mutable b2PolygonShape box_;
};

}  // namespace engine
