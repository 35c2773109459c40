#include "src/core/device/WidthScaleBinder.h"

#include "engine/core/Transform.h"
#include "src/core/device/UiWidthScaler.h"

namespace game {

void WidthScaleBinder::onEnable() {
    if (applied_) return;
    applied_ = true;
    const engine::Vector3 base = isRelative ? transform()->localScale() : engine::Vector3{1, 1, 1};
    transform()->setLocalScale(base * UiWidthScaler::WidthScaleAll());
}

}  // namespace game
