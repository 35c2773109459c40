#pragma once
// The geometry of pictures drawn other than whole: nine-sliced, tiled and radially filled. Everything is in
// the drawer's local units; uv rectangles are normalised with their origin at the texture's top left, as in
// DrawCommand.
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class SpriteMesh {
public:
    // A rectangle of the drawn area and the part of the texture it shows.
    struct Piece {
        Rect rect;
        Rect uv;
    };
    // Triangles: three indices a triangle.
    struct Triangles {
        std::vector<Vector2> positions;
        std::vector<Vector2> uvs;
        std::vector<int> indices;
    };

    // Most tiles drawn along one axis; a longer run stretches its tiles to stay within it.
    static constexpr int kMaxTilesPerAxis = 64;

    // `area` drawn from a picture of `nativeSize` (same units) showing `uv`, whose border (left, bottom,
    // right, top, same units) keeps its size: corners fixed, edges stretched along their length, the centre
    // both ways. Along an axis shorter than its two borders, both borders shrink in proportion. Tiled, the
    // middle repeats at its native size from the left and bottom instead of stretching. Empty pieces are
    // left out.
    static std::vector<Piece> sliced(Rect area, Rect uv, Vector2 nativeSize, Vector4 border, bool tiled = false);

    // `area` showing `uv` with the picture shifted by `offset` (fractions of the picture, y up) and wrapped
    // round, so that the point at the area's bottom left shows the picture at `offset`: up to four pieces.
    static std::vector<Piece> scrolled(Rect area, Rect uv, Vector2 offset);

    // `amount` (0..1) of `area` swept around a centre, in `quarters` of a turn (1, 2 or 4) each taking one
    // cell of the rectangle, the angle measured within the cell as if it were square. The origin says where:
    //   1 quarter  the corner it turns on: 0 bottom left, 1 top left, 2 top right, 3 bottom right
    //   2 quarters the edge whose middle it turns on: 0 bottom, 1 left, 2 top, 3 right
    //   4 quarters the centre, starting towards: 0 top, 1 right, 2 bottom, 3 left
    // Clockwise, the corner bottom left sweeps from up to right and the bottom edge from left over up to right;
    // the other way round they start where these end.
    static Triangles radial(Rect area, Rect uv, int quarters, int origin, bool clockwise, float amount);
};

}  // namespace engine
