#pragma once
// A local-to-world placement (3 x 3 rotation and scale plus translation) accumulated down a UI tree, so
// that a walk over a canvas places every node without climbing back to the root for each.
#include <optional>

#include "engine/core/MathTypes.h"

namespace engine {

struct UiMatrix {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    static UiMatrix trs(Vector3 position, Quaternion rotation, Vector3 scale) {
        UiMatrix r;
        r.t = position;
        if (rotation == Quaternion::identity()) {
            r.m[0][0] = scale.x;
            r.m[1][1] = scale.y;
            r.m[2][2] = scale.z;
            return r;
        }
        Vector3 cols[3] = {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
                           rotation * Vector3{0, 0, scale.z}};
        for (int c = 0; c < 3; ++c) {
            r.m[0][c] = cols[c].x;
            r.m[1][c] = cols[c].y;
            r.m[2][c] = cols[c].z;
        }
        r.t = position;
        return r;
    }

    // parent x trs(position, rotation, scale), with the common unrotated case done directly.
    static UiMatrix childOf(const UiMatrix& parent, Vector3 position, Quaternion rotation, Vector3 scale) {
        if (!(rotation == Quaternion::identity())) return parent * trs(position, rotation, scale);
        UiMatrix r;
        for (int i = 0; i < 3; ++i) {
            r.m[i][0] = parent.m[i][0] * scale.x;
            r.m[i][1] = parent.m[i][1] * scale.y;
            r.m[i][2] = parent.m[i][2] * scale.z;
        }
        r.t = parent.apply(position);
        return r;
    }

    UiMatrix operator*(const UiMatrix& o) const {
        UiMatrix r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        r.t = apply(o.t);
        return r;
    }

    Vector3 apply(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }

    // The local point of the node's plane (z = 0) seen under a world point along the view axis; none when
    // the plane is seen edge on.
    std::optional<Vector2> inverseXY(Vector2 world) const {
        float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        float x = world.x - t.x, y = world.y - t.y;
        return Vector2{(d * x - b * y) / det, (a * y - c * x) / det};
    }
};

}  // namespace engine
