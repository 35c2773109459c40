/*
 * Computes rectangles and triangles for partial or repeated pictures without drawing them. Slicing
 * and scrolling both cut each axis into segments on its own and then combine every vertical
 * segment with every horizontal one. Radial filling instead walks quarter-turn cells around a
 * centre and emits a triangle fan for each. Positions and picture fractions count upwards from the
 * bottom, while texture rectangles count down from the top, so each path flips the vertical
 * coordinate when it writes uvs.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One stretch along an axis: drawn from p0 to p1, showing the picture from t0 to t1 (0..1 from its
// left or bottom).
struct Segment {
    float p0, p1, t0, t1;
};

// Cuts one axis into the first border, the middle and the last border. With start 0, length 10,
// native 4 and borders of 1, the cuts lie at 0, 1, 9 and 10 and show the picture from 0 to 0.25,
// to 0.75 and to 1.
std::vector<Segment> segments(float start, float length, float native, float b0, float b1, bool tiled) {
    std::vector<Segment> out;
    // The negated tests also turn away NaN, and they keep the divisions by native below valid.
    if (!(length > 0) || !(native > 0)) return out;
    b0 = std::clamp(b0, 0.0f, native);
    b1 = std::clamp(b1, 0.0f, native - b0);
    const float f0 = b0 / native, f1 = 1 - b1 / native;
    float d0 = b0, d1 = b1;
    // Only the drawn lengths shrink; f0 and f1 keep their values, so the whole border is still
    // shown, squeezed. Borders of 1 and 1 on a length of 1 are drawn 0.5 long each and leave no
    // middle.
    if (length < b0 + b1) {
        const float shrink = length / (b0 + b1);
        d0 *= shrink;
        d1 *= shrink;
    }
    // Rounding leaves slivers where a middle should be empty.
    const float sliver = 1e-5f * std::max(length, native);
    auto add = [&](float p0, float p1, float t0, float t1) {
        if (p1 - p0 > sliver) out.push_back({p0, p1, t0, t1});
    };
    add(start, start + d0, 0, f0);
    const float m0 = start + d0, m1 = start + length - d1, middle = m1 - m0;
    const float tile = native - b0 - b1;
    if (tiled && tile > 0 && middle > 0) {
        // A step above the tile size caps the count: a middle of 640 with tiles of 2 uses steps of
        // 10, which makes 64 tiles.
        const float step = std::max(tile, middle / SpriteMesh::kMaxTilesPerAxis);
        // The small margin stops rounding in the repeated additions from starting one more tile at
        // the very end.
        for (float p = m0; p < m1 - step * 1e-4f; p += step) {
            const float end = std::min(p + step, m1);
            // The last tile is cut, not squeezed: if only half a step remains, it shows only the
            // first half of the middle's picture range.
            add(p, end, f0, f0 + (f1 - f0) * (end - p) / step);
        }
    } else {
        add(m0, m1, f0, f1);
    }
    add(m1, start + length, f1, 1);
    return out;
}

// Up, right, down, left: clockwise.
constexpr Vector2 kDirections[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// How far a point of the unit square lies from its edge in a direction.
float reach(Vector2 from, Vector2 d) {
    if (d.x > 0) return 1 - from.x;
    if (d.x < 0) return from.x;
    return d.y > 0 ? 1 - from.y : from.y;
}

}  // namespace

std::vector<SpriteMesh::Piece> SpriteMesh::sliced(Rect area, Rect uv, Vector2 nativeSize, Vector4 border, bool tiled) {
    std::vector<Piece> pieces;
    const auto xs = segments(area.x, area.width, nativeSize.x, border.x, border.z, tiled);
    const auto ys = segments(area.y, area.height, nativeSize.y, border.y, border.w, tiled);
    pieces.reserve(xs.size() * ys.size());
    // Rows run from the bottom up and each row from left to right. A segment showing 0 to 0.25
    // from the bottom takes the texture part starting at 0.75 of the uv height.
    for (const Segment& y : ys)
        for (const Segment& x : xs)
            pieces.push_back({{x.p0, y.p0, x.p1 - x.p0, y.p1 - y.p0},
                              {uv.x + x.t0 * uv.width, uv.y + (1 - y.t1) * uv.height, (x.t1 - x.t0) * uv.width,
                               (y.t1 - y.t0) * uv.height}});
    return pieces;
}

std::vector<SpriteMesh::Piece> SpriteMesh::scrolled(Rect area, Rect uv, Vector2 offset) {
    // Along one axis: the picture from f to its end, then from its start up to f.
    auto split = [](float start, float length, float shift) {
        std::vector<Segment> out;
        // Subtracting the floor wraps negative shifts as well: -0.25 becomes 0.75, so the first
        // quarter of the area shows the picture from 0.75 to 1 and the rest shows 0 to 0.75.
        float f = shift - std::floor(shift);
        // A tiny negative shift can round up to exactly 1, which means no shift at all.
        if (!std::isfinite(f) || f >= 1) f = 0;
        const float cut = start + length * (1 - f);
        if (1 - f > 1e-5f) out.push_back({start, cut, f, 1});
        if (f > 1e-5f) out.push_back({cut, start + length, 0, f});
        return out;
    };
    std::vector<Piece> pieces;
    if (!(area.width > 0) || !(area.height > 0)) return pieces;
    for (const Segment& y : split(area.y, area.height, offset.y))
        for (const Segment& x : split(area.x, area.width, offset.x))
            pieces.push_back({{x.p0, y.p0, x.p1 - x.p0, y.p1 - y.p0},
                              {uv.x + x.t0 * uv.width, uv.y + (1 - y.t1) * uv.height, (x.t1 - x.t0) * uv.width,
                               (y.t1 - y.t0) * uv.height}});
    return pieces;
}

SpriteMesh::Triangles SpriteMesh::radial(Rect area, Rect uv, int quarters, int origin, bool clockwise, float amount) {
    Triangles out;
    if (quarters != 1 && quarters != 2) quarters = 4;
    // Wraps any origin into 0..3, negative ones included: -1 becomes 3. The corner and edge tables
    // below are indexed with it.
    origin = ((origin % 4) + 4) % 4;
    if (!(amount > 0)) return out;
    amount = std::min(amount, 1.0f);

    Vector2 centre{0.5f, 0.5f};
    int first = origin;
    if (quarters == 1) {
        constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = corners[origin];
        // Picks the direction of the side where the sweep starts. For the bottom left corner that
        // is up when clockwise and right otherwise, so both sweeps stay inside the rectangle.
        first = clockwise ? origin : origin + 1;
    } else if (quarters == 2) {
        constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = edges[origin];
        first = clockwise ? origin + 3 : origin + 1;
    }
    const int turn = clockwise ? 1 : -1;

    // Points in the unit square, placed in the area and its texture rectangle.
    auto emit = [&](Vector2 n) {
        out.positions.push_back({area.x + n.x * area.width, area.y + n.y * area.height});
        out.uvs.push_back({uv.x + n.x * uv.width, uv.y + (1 - n.y) * uv.height});
    };
    for (int i = 0; i < quarters; ++i) {
        // Each cell takes its part of the total in turn: an amount of 0.6 over 4 quarters is 2.4
        // cells, giving shares of 1, 1 and 0.4 before the loop ends.
        const float share = std::clamp(amount * static_cast<float>(quarters) - static_cast<float>(i), 0.0f, 1.0f);
        if (share <= 0) break;
        // The cell between the sides `along` (where the sweep starts) and `towards`.
        const Vector2 along = kDirections[((first + turn * i) % 4 + 4) % 4];
        const Vector2 towards = kDirections[((first + turn * (i + 1)) % 4 + 4) % 4];
        // Scaling by the distance to the edge makes the cell fill its part of the unit square:
        // turning on the bottom edge, a cell is half as wide as the square but its full height.
        const Vector2 a = along * reach(centre, along), b = towards * reach(centre, towards);
        // (s, t): s towards b, t along a.
        auto at = [&](float s, float t) { return centre + b * s + a * t; };
        const int base = static_cast<int>(out.positions.size());
        emit(centre);
        emit(at(0, 1));
        if (share >= 1) {
            emit(at(1, 1));
            emit(at(1, 0));
        } else {
            const float angle = share * mathf::PI / 2, tan = std::tan(angle);
            // Up to half a cell the ray leaves through the side opposite the centre at t = 1;
            // beyond that it passes the corner and leaves at s = 1. A share of 0.75 is 67.5
            // degrees, so it emits the corner and then (1, 0.41).
            if (tan <= 1) {
                emit(at(tan, 1));
            } else {
                emit(at(1, 1));
                emit(at(1, 1 / tan));
            }
        }
        // Joins neighbouring outer points to the centre. The points follow the sweep, so the
        // triangles wind the other way when it is anticlockwise.
        for (int k = base + 1; k + 1 < static_cast<int>(out.positions.size()); ++k)
            out.indices.insert(out.indices.end(), {base, k, k + 1});
    }
    return out;
}

}  // namespace engine
