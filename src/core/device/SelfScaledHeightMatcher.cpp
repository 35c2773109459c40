#include "src/core/device/SelfScaledHeightMatcher.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/device/Device.h"
#include "src/core/device/UiWidthScaler.h"

namespace game {

void SelfScaledHeightMatcher::onEnable() {
    if (started_) return;
    started_ = true;
    startRoutine(matchAfterAFrame(this));
}

engine::Routine SelfScaledHeightMatcher::matchAfterAFrame(SelfScaledHeightMatcher* self) {
    co_await engine::nextFrame();
    self->matchHeight();
}

void SelfScaledHeightMatcher::matchHeight() {
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    const float s = rect->localScale().y;
    if (s == 0) return;  // a flattened element has no height to match
    const float h = rect->sizeDelta().y, y = rect->anchoredPosition().y;
    const float m = (Device::DESIGN_HEIGHT - s * (h + Device::DESIGN_HEIGHT)) / 2;
    const float c = UiWidthScaler::CanvasSizeDeltaY();
    rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, (c - (m - y) - (m + y)) / s);
}

}  // namespace game
