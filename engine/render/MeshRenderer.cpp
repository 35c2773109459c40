/*
 * Gives the renderer its world box and its picture: a MeshDrawer found on the object takes over
 * the drawing, otherwise one ellipse command covers the local box's x and y extent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MeshDrawer.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const Transform& t = *transform();
    Vector3 lo = localBounds_.min(), hi = localBounds_.max();
    Bounds b{t.transformPoint(lo), {}};
    // The bits of i pick the corner: i = 5 takes hi.x, lo.y, hi.z. Corner 0 already seeded the
    // box.
    for (int i = 1; i < 8; ++i)
        b.encapsulate(t.transformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return b;
}

void MeshRenderer::draw(DrawContext& context) {
    if (auto* drawer = getComponent<MeshDrawer>()) {
        drawer->drawMesh(*this, context);
        return;
    }
    Vector3 lo = localBounds_.min(), size = localBounds_.size();
    if (size.x <= 0 || size.y <= 0) return;
    DrawCommand shape;
    shape.color = materialColor();
    shape.ellipse = true;
    shape.label = gameObject()->name();
    context.addQuad(*transform(), {lo.x, lo.y, size.x, size.y}, std::move(shape));
}

}  // namespace engine
