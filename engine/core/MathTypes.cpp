/*
 * Builds quaternions from an axis, Euler angles or two directions, blends them, and reads Euler
 * angles back. The euler builder and the reader are inverses of each other, so the product order
 * in one and the formulas in the other must change together. The builders take half angles in
 * radians internally, while callers deal in degrees.
 */
#include "engine/core/MathTypes.h"

#include <algorithm>
#include <limits>

namespace engine {

// Any axis length above 1e-5 will do, since the axis is normalised here. A shorter one becomes
// zero and gives no usable rotation.
Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float half = degrees * mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    // z first, then x, then y: q = qy * qx * qz
    return angleAxis(yDeg, Vector3::up()) * angleAxis(xDeg, Vector3::right()) * angleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::nlerp(Quaternion a, Quaternion b, float t) {
    t = mathf::clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so b is negated when the dot product is negative; otherwise
    // the blend would go the long way round.
    float sign = d < 0 ? -1.0f : 1.0f;
    Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t};
    float m = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    // Unit inputs never get here: after the sign flip the length stays at or above about 0.7. This
    // only stops a division by zero for degenerate inputs.
    if (m < 1e-8f) return identity();
    return {r.x / m, r.y / m, r.z / m, r.w / m};
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.normalized(), t = to.normalized();
    float d = Vector3::dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions have no single axis, so any perpendicular one serves. If f lies
        // along x the first cross product vanishes and up is used, which turns right into left
        // about the z axis.
        Vector3 axis = Vector3::cross(Vector3::right(), f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), f);
        return angleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::cross(f, t);
    // Normalising (cross, 1 + dot) gives the half-angle form without trigonometry. Right to up
    // gives (0, 0, 1, 1), which is 90 degrees about z. A zero input vector gives (0, 0, 0, 1), the
    // identity.
    Quaternion q{c.x, c.y, c.z, 1.0f + d};
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}


Vector3 Quaternion::eulerAngles() const {
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0) r += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, which would break the half-open
        // range.
        return r >= 360.0f ? 0.0f : r;
    };
    // Inverse of q = qy * qx * qz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near x = ±90 the y and z turns share one axis and can't be told apart, so y takes the whole
    // turn and z is 0: euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * mathf::Rad2Deg * -1.0f;
        ez = 0;
    } else {
        ex = std::asin(sinX) * mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * mathf::Rad2Deg;
    }
    return {wrap(ex), wrap(ey), wrap(ez)};
}

namespace mathf {
// The tolerance is a millionth of the larger magnitude, about 0.001 near 1000, with a floor near
// 9.5e-7 so that values close to zero can still match. NaN matches nothing.
bool approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}
}  // namespace mathf

}  // namespace engine
