/*
 * Holds a polyline and draws it as one Line command per segment. worldPosition() brings points
 * from either space into world space, and both bounds() and draw() go through it. The texture
 * coordinate continues from segment to segment, so the texture runs unbroken round the corners.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {
bool inRange(int index, int count, const char* what) {
    if (index >= 0 && index < count) return true;
    Debug::logError(std::string("LineRenderer.") + what + ": index " + std::to_string(index) + " outside 0.." +
                    std::to_string(count - 1));
    return false;
}
}  // namespace

void LineRenderer::setPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

Vector3 LineRenderer::getPosition(int index) const {
    return inRange(index, positionCount(), "getPosition") ? positions_[static_cast<std::size_t>(index)] : Vector3{};
}

void LineRenderer::setPosition(int index, Vector3 position) {
    if (inRange(index, positionCount(), "setPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::worldPosition(int index) const {
    // The index is not checked here; callers must keep it below positionCount().
    Vector3 p = positions_[static_cast<std::size_t>(index)];
    return useWorldSpace_ ? p : transform()->transformPoint(p);
}

Bounds LineRenderer::bounds() const {
    // Without points the bounds are a box of no size at the object's position.
    if (positions_.empty()) return {transform()->position(), {}};
    Bounds b{worldPosition(0), {}};
    for (int i = 1; i < positionCount(); ++i) b.encapsulate(worldPosition(i));
    // Extents are half sizes, so half of the wider end is added on x and y.
    float half = std::max(startWidth_, endWidth_) / 2;
    b.extents += Vector3{half, half, 0};
    return b;
}

void LineRenderer::draw(DrawContext& context) {
    const int n = positionCount();
    if (n < 2) return;
    // The whole length is needed before the first segment, because stretching divides by it; a
    // line of almost no length is dropped here.
    float total = 0;
    for (int i = 1; i < n; ++i) total += Vector3::distance(worldPosition(i - 1), worldPosition(i));
    if (total <= 1e-6f) return;

    const Material* mat = sharedMaterial().get();
    const Vector2 offset = mat ? mat->mainTextureOffset() : Vector2{0, 0};
    const Vector2 scale = mat ? mat->mainTextureScale() : Vector2{1, 1};
    const float width = (startWidth_ + endWidth_) / 2 * context.pixelsPerUnit();
    const Color color = startColor_ * materialColor();
    // u along the line before the material's offset and scale: 0..1 stretched, world units tiled.
    const float uPerUnit = textureMode_ == LineTextureMode::Stretch ? 1.0f / total : 1.0f;

    float along = 0;
    for (int i = 1; i < n; ++i) {
        Vector3 a = worldPosition(i - 1), b = worldPosition(i);
        float length = Vector3::distance(a, b);
        if (length <= 1e-6f) continue;
        DrawCommand line;
        line.kind = DrawCommand::Kind::Line;
        line.corners[0] = context.toScreen(a);
        line.corners[1] = context.toScreen(b);
        line.lineWidth = width;
        line.color = color;
        if (mat) line.texture = mat->mainTexture();
        // For points at 0, 1 and 4 along an axis, the second segment runs from u 0.25 to 1 when
        // stretched and from 1 to 4 when tiled. With a scale of 2 and an offset of 0.1, the
        // stretched one starts at 0.6 and is 1.5 wide.
        float u0 = along * uPerUnit, u1 = (along + length) * uPerUnit;
        line.uv = {u0 * scale.x + offset.x, offset.y, (u1 - u0) * scale.x, scale.y};
        along += length;
        context.add(std::move(line));
    }
}

}  // namespace engine
