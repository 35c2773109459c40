/*
 * Turns renderers' local rectangles into draw commands in screen pixels. The constructor reduces
 * the camera to an origin, a scale and half the screen size; placementOf() brings a transform into
 * that space once, and the quad methods derive corners from the placement, drop what cannot be
 * seen and append the rest under the current key.
 */
#include "engine/render/DrawContext.h"

#include "engine/core/Transform.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Camera.h"

namespace engine {

// The mapping is a snapshot: moving or resizing the camera afterwards does not change this
// context.
DrawContext::DrawContext(const Camera& camera, std::vector<DrawCommand>& out) : camera_(camera), out_(out) {
    Vector3 p = camera.transform()->position();
    float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
    float halfHeight = camera.orthographicSize(), halfWidth = halfHeight * camera.aspect();
    origin_ = {p.x, p.y};
    half_ = {w / 2, h / 2};
    // Pixels per world unit on each axis. A view without width or height gets scale 0, which
    // collapses that axis onto the screen's centre.
    scale_ = {halfWidth > 0 ? w / (2 * halfWidth) : 0, halfHeight > 0 ? h / (2 * halfHeight) : 0};
}

void DrawContext::add(DrawCommand command) {
    // Replaces whatever key the command came with.
    command.key = key_;
    out_.push_back(std::move(command));
}

// The chain of parents is walked once for all of a renderer's corners.
DrawContext::Placement DrawContext::placementOf(const Transform& t) const {
    // The origin is a point and x and y are directions, so every level scales and rotates all
    // three but only the origin is translated. A child at (1, 0) under a parent at (3, 0) with
    // scale 2 ends with its origin at 1 * 2 + 3 = 5 and an x step of 2.
    Vector3 origin{}, x{1, 0, 0}, y{0, 1, 0};
    for (const Transform* level = &t; level; level = level->parent()) {
        const Quaternion r = level->localRotation();
        const Vector3 s = level->localScale();
        origin = Vector3::scale(s, origin);
        x = Vector3::scale(s, x);
        y = Vector3::scale(s, y);
        // An unrotated level, the identity quaternion, skips three rotations that would change
        // nothing.
        if (r != Quaternion{}) {
            origin = r * origin;
            x = r * x;
            y = r * y;
        }
        origin += level->localPosition();
    }
    return {toScreen(origin), {x.x * scale_.x, x.y * scale_.y}, {y.x * scale_.x, y.y * scale_.y}};
}

DrawCommand* DrawContext::newQuad(const Placement& placement, Rect local, bool flipX, bool flipY) {
    const Vector2 lo = local.min(), hi = local.max();
    const Vector2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    // Flipping negates the local coordinates while the corner order stays, so the texture is
    // mirrored along with the shape: a rectangle from x 0 to 2 comes to span 0 to -2.
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = placement.at(corners[i].x * sx, corners[i].y * sy);
    if (offScreen(screen, 4)) return nullptr;
    // Appended only after the visibility test, so a rejected quad leaves no entry. The returned
    // pointer is good until the list next grows, so the command has to be filled in before
    // anything else is added.
    DrawCommand& c = out_.emplace_back();
    c.key = key_;
    for (int i = 0; i < 4; ++i) c.corners[i] = screen[i];
    return &c;
}

void DrawContext::addQuad(const Placement& placement, Rect local, DrawCommand command, bool flipX, bool flipY) {
    const Vector2 lo = local.min(), hi = local.max();
    const Vector2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    for (int i = 0; i < 4; ++i) command.corners[i] = placement.at(corners[i].x * sx, corners[i].y * sy);
    if (offScreen(command.corners, 4)) return;
    command.kind = DrawCommand::Kind::Quad;
    add(std::move(command));
}

bool DrawContext::offScreen(const Vector2* points, int count) const {
    const Vector2 size = screenSize();
    // Each flag survives only if every point lies beyond that same edge. A large slanted quad that
    // passes a corner outside the screen can fail all four tests and is kept; points exactly on an
    // edge count as visible.
    bool left = true, right = true, below = true, above = true;
    for (int i = 0; i < count; ++i) {
        left = left && points[i].x < 0;
        right = right && points[i].x > size.x;
        below = below && points[i].y < 0;
        above = above && points[i].y > size.y;
    }
    return left || right || below || above;
}

}  // namespace engine
