#include "src/core/device/AnchorNonCanvas.h"

#include "engine/core/Transform.h"

namespace game {

void AnchorNonCanvas::anchorToCamera() {
    engine::Camera* camera = targetCamera.get();
    if (!camera || !camera->orthographic()) return;
    engine::Vector3 p = transform()->position();
    const engine::Vector3 c = camera->transform()->position();
    const float v = 2 * camera->orthographicSize(), a = camera->aspect();
    switch (anchorDirection) {
        case AnchorDirection::Left: p.x = c.x - v * a / 2 + anchorOffset; break;
        case AnchorDirection::Right: p.x = c.x + v * a / 2 - anchorOffset; break;
        case AnchorDirection::Up: p.y = c.y + v / 2 - anchorOffset; break;
        case AnchorDirection::Down: p.y = c.y - v / 2 + anchorOffset; break;
        case AnchorDirection::None: break;
    }
    transform()->setPosition(p);
}

}  // namespace game
