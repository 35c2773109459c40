/*
 * Measures the mesh shortly after each enable and moves the object, recomputing the offset only
 * when the width has changed.
 */
#include "src/ui/popups/SnapToLeftEdge.h"

#include "engine/core/Transform.h"

namespace game {

void SnapToLeftEdge::onEnable() { startRoutine(snapLater(this)); }

engine::Routine SnapToLeftEdge::snapLater(SnapToLeftEdge* self) {
    co_await engine::seconds(kDelay);
    self->snap();
}

void SnapToLeftEdge::snap() {
    const engine::Renderer* renderer = meshRenderer.get();
    const float width = renderer ? renderer->bounds().extents.x * 2 : 0;
    if (width != lastWidth) {
        lastWidth = width;
        // An x extent of 1 is a width of 2, giving x = -1.65.
        snapOffset = {-(0.25f + 0.7f * width), 0, 0};
    }
    transform()->setLocalPosition(snapOffset);
}

}  // namespace game
