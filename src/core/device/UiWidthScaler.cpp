#include "src/core/device/UiWidthScaler.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/core/device/Device.h"

namespace game {

float UiWidthScaler::WidthScale() { return static_cast<float>(engine::Screen::width()) / Device::DESIGN_WIDTH; }
float UiWidthScaler::HeightScale() { return static_cast<float>(engine::Screen::height()) / Device::DESIGN_HEIGHT; }

float UiWidthScaler::WidthScaleAll() {
    const float ws = WidthScale(), hs = HeightScale();
    return ws < hs ? ws / hs : 1.0f;
}

float UiWidthScaler::CanvasSizeDeltaX() {
    const float ws = WidthScale(), hs = HeightScale();
    return ws <= hs ? Device::DESIGN_WIDTH : ws * Device::DESIGN_WIDTH / hs;
}

float UiWidthScaler::CanvasSizeDeltaY() { return CanvasSizeDeltaX() / Device::screenAspect(); }

void UiWidthScaler::onEnable() {
    if (applied_) return;
    applied_ = true;
    const float ws = WidthScale(), hs = HeightScale();
    const float s = WidthScaleAll();
    transform()->setLocalScale({s, s, s});
    if (engine::RectTransform* rect = gameObject()->rectTransform()) {
        engine::Vector2 size = rect->sizeDelta();
        // Narrow screens shrink the element's width; its height is given back so it stays as designed.
        if (keepActualSizeY && ws < hs) size.y /= transform()->localScale().y;
        if (keepActualSizeX && hs < ws) size.x *= ws / hs;
        rect->setSizeDelta(size);
    }
    setEnabled(false);
}

}  // namespace game
