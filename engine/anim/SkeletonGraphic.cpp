#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
SkeletonGraphic::ScreenMapping& mapping() {
    static SkeletonGraphic::ScreenMapping current;
    return current;
}
}  // namespace

void SkeletonGraphic::setScreenMapping(ScreenMapping m) { mapping() = std::move(m); }

void SkeletonGraphic::drawPlaceholder(DrawList& list, unsigned& sequence) const {
    RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    Vector3 world[4];
    rect->getWorldCorners(world);
    DrawCommand c;
    c.key = {1, 0, 0, sequence++};
    Vector2 screen[4];
    if (mapping()) {
        if (!mapping()(*gameObject(), world, screen, c.key)) return;
    } else {
        for (int i = 0; i < 4; ++i) screen[i] = world[i];
    }
    for (int i = 0; i < 4; ++i) c.corners[i] = screen[i];
    c.color = color;
    c.ellipse = true;
    c.label = caption();
    list.add(std::move(c));
}

}  // namespace engine
