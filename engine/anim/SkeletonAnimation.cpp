/*
 * Joins the renderer's side of a figure, its box and its draw command, to the animation side in
 * SkeletonFigure. Enabling and disabling are passed on to both bases, since each has its own work
 * to do there.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"

namespace engine {

void SkeletonAnimation::onEnable() {
    Renderer::onEnable();
    figureEnabled();
}

void SkeletonAnimation::onDisable() {
    Renderer::onDisable();
    figureDisabled();
}

Vector3 SkeletonAnimation::halfSize() const {
    Vector3 scale = transform()->lossyScale();
    return {drawSize.x * scale.x / 2, drawSize.y * scale.y / 2, 0};
}

// Both this box and the drawn corners ignore the transform's rotation, so they agree; a change to
// one must be made in the other.
Bounds SkeletonAnimation::bounds() const { return {transform()->position(), halfSize()}; }

void SkeletonAnimation::draw(DrawContext& context) {
    // A figure drawn fully transparent adds no command, so it cannot split the batches of the sprites around it.
    const Color tint = color * materialColor();
    if (tint.a <= 0) return;
    const Vector3 half = halfSize();
    // Corners run bottom left, top left, top right, bottom right, as for particles.
    const Vector3 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    const Vector3 centre = transform()->position();
    DrawCommand c;
    for (int i = 0; i < 4; ++i) {
        const Vector3 s = context.camera().worldToScreenPoint(centre + local[i]);
        c.corners[i] = {s.x, s.y};
    }
    c.color = tint;
    c.ellipse = true;
    c.label = caption();
    context.add(std::move(c));
}

}  // namespace engine
