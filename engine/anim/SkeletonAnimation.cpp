#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

void SkeletonAnimation::drawPlaceholder(DrawList& list, unsigned& sequence) const {
    Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 scale = transform()->lossyScale();
    Vector3 half{drawSize.x * scale.x / 2, drawSize.y * scale.y / 2, 0};
    Vector3 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    Vector3 centre = transform()->position();
    DrawCommand c;
    c.key = {0, 0, sortingOrder, sequence++};
    for (int i = 0; i < 4; ++i) c.corners[i] = camera->worldToScreenPoint(centre + local[i]);
    c.color = color;
    c.ellipse = true;
    c.label = caption();
    list.add(std::move(c));
}

}  // namespace engine
