#include "src/core/device/PreserveRectAspectWhileFittingSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/device/Device.h"

namespace game {

void PreserveRectAspectWhileFittingSize::onEnable() {
    if (started_) return;
    started_ = true;
    if (fitDelayed)
        startRoutine(fitAfterAFrame(this));
    else
        fitSize();
}

engine::Routine PreserveRectAspectWhileFittingSize::fitAfterAFrame(PreserveRectAspectWhileFittingSize* self) {
    co_await engine::nextFrame();
    self->fitSize();
}

void PreserveRectAspectWhileFittingSize::fitSize() {
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    const engine::Vector2 size = rect->size();
    if (size.x <= 0 || size.y <= 0) return;  // no aspect to keep
    const float a = size.x / size.y;
    auto* parent = dynamic_cast<engine::RectTransform*>(rect->parent());
    if (sizeToFit == SizeToFit::Height) {
        const float t = matchFromParent && parent ? parent->size().y : Device::matchedHeightHeight();
        rect->setSizeDelta({a * t, t});
    } else {
        const float t = matchFromParent && parent ? parent->size().x : Device::matchedHeightWidth();
        rect->setSizeDelta({t, t / a});
    }
}

}  // namespace game
