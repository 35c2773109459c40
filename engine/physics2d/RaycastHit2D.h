#pragma once
// The records of ray queries: a 3D ray (as a camera casts one through a screen point) and a 2D hit.
#include "engine/core/MathTypes.h"

namespace engine {

class Collider2D;

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // nullptr: no hit
    Vector2 point;                   // where the ray meets the collider, in world space
    // The surface normal there: against the ray for a ray that starts inside; zero for a 3D ray's hit.
    Vector2 normal;
    float distance = 0;  // from the ray's origin, in world units

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
