#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Turns.h"

using namespace engine;

namespace {

// The turn and the product written out in full.
Vector3 fullTurn(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::cross(u, t);
}
Quaternion fullProduct(Quaternion a, Quaternion o) {
    return {a.w * o.x + a.x * o.w + a.y * o.z - a.z * o.y, a.w * o.y - a.x * o.z + a.y * o.w + a.z * o.x,
            a.w * o.z + a.x * o.y - a.y * o.x + a.z * o.w, a.w * o.w - a.x * o.x - a.y * o.y - a.z * o.z};
}

// Any NaN is as good as another: which one an operation hands on is the compiler's choice of operand order.
bool same(float a, float b) { return (a != a && b != b) || std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameBits(Vector3 a, Vector3 b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }
bool sameBits(Quaternion a, Quaternion b) { return sameBits(Vector3{a.x, a.y, a.z}, Vector3{b.x, b.y, b.z}) && same(a.w, b.w); }

// Replays depend on every position coming out bit for bit as before, zeros' signs included.
TEST(Turns, GiveTheFullSumsBitsForTheIdentityAndOthers) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> values{0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -2.5f, 1e-40f, -1e-40f, 3e38f, inf, -inf, NAN};
    const std::vector<Quaternion> turns{{0, 0, 0, 1},       {-0.0f, 0, 0, 1}, {0, -0.0f, -0.0f, 1},
                                        {-0.0f, -0.0f, -0.0f, 1}, {0, 0, 0.7071068f, 0.7071068f}};
    for (Quaternion q : turns) {
        for (float a : values)
            for (float b : values)
                for (float c : values) {
                    const Vector3 v{a, b, c};
                    EXPECT_TRUE(sameBits(turns::turn(q, v), fullTurn(q, v))) << a << " " << b << " " << c;
                    for (float d : values) {
                        const Quaternion o{a, b, c, d};
                        EXPECT_TRUE(sameBits(turns::compose(q, o), fullProduct(q, o))) << a << " " << b << " " << c << " " << d;
                        EXPECT_TRUE(sameBits(turns::compose(o, q), fullProduct(o, q))) << a << " " << b << " " << c << " " << d;
                    }
                }
    }
}

}  // namespace
