#include "src/core/device/ScaledSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/device/Device.h"
#include "src/core/device/UiWidthScaler.h"

namespace game {

void ScaledSizeFitter::onEnable() {
    if (applied_) return;
    applied_ = true;
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    const float ws = UiWidthScaler::WidthScale(), hs = UiWidthScaler::HeightScale();
    if (ws < hs) rect->setSizeDelta({Device::DESIGN_WIDTH, Device::DESIGN_HEIGHT / UiWidthScaler::WidthScaleAll()});
    if (hs < ws) rect->setSizeDelta({ws * Device::DESIGN_WIDTH / hs, Device::DESIGN_HEIGHT});
}

}  // namespace game
