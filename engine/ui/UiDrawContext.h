#pragma once
// What a graphic needs to turn its local rectangle into draw commands: its placement, the camera that
// sees its canvas (none for an overlay, where world units are pixels), the alpha of its canvas groups and
// the key its commands sort by.
#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

struct UiDrawContext {
    const UiMatrix& world;
    const Camera* camera;
    Rect rect;          // the graphic's rectangle, local
    float groupAlpha;   // product of the canvas groups above
    int group;          // draw key group: 1 + canvas sorting order
    std::uint32_t& sequence;
    DrawList& list;

    Vector2 toScreen(Vector2 local) const {
        Vector3 w = world.apply({local.x, local.y, 0});
        if (!camera) return {w.x, w.y};
        Vector3 s = camera->worldToScreenPoint(w);
        return {s.x, s.y};
    }
    // Screen pixels per local unit, measured upwards (what font sizes scale by).
    float pixelsPerUnit() const { return Vector2::distance(toScreen({0, 0}), toScreen({0, 1})); }

    // A command over a local rectangle, keyed next in hierarchy order.
    DrawCommand command(DrawCommand::Kind kind, Rect local) const {
        DrawCommand c;
        c.kind = kind;
        c.key.group = group;
        c.key.sequence = sequence++;
        c.corners[0] = toScreen({local.x, local.y});
        c.corners[1] = toScreen({local.x, local.y + local.height});
        c.corners[2] = toScreen({local.x + local.width, local.y + local.height});
        c.corners[3] = toScreen({local.x + local.width, local.y});
        return c;
    }
};

}  // namespace engine
