#pragma once
// Turns for walks up a tree of transforms, which turn at every level while most transforms are not turned:
// the identity is passed over wherever its full sum would give back the very same bits. That sum makes +0
// of a -0 and NaN of infinity, so those still take it.
#include <bit>
#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine::turns {

constexpr bool keptByIdentity(float f) {
    const auto bits = std::bit_cast<std::uint32_t>(f);
    return bits != 0x80000000u && (bits & 0x7f800000u) != 0x7f800000u;
}
constexpr bool keptByIdentity(Vector3 v) { return keptByIdentity(v.x) && keptByIdentity(v.y) && keptByIdentity(v.z); }
constexpr bool keptByIdentity(Quaternion q) { return keptByIdentity(Vector3{q.x, q.y, q.z}) && keptByIdentity(q.w); }
constexpr bool isIdentity(Quaternion q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1; }

// q * v
constexpr Vector3 turn(Quaternion q, Vector3 v) { return isIdentity(q) && keptByIdentity(v) ? v : q * v; }

// a * b
inline Quaternion compose(Quaternion a, Quaternion b) {
    if (isIdentity(b) && keptByIdentity(a)) return a;
    if (isIdentity(a) && keptByIdentity(b)) return b;
    return a * b;
}

}  // namespace engine::turns
