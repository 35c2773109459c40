/*
 * Sizes the image from its sprite's proportions after start, directly or one frame later through a
 * routine. Nothing refits it when the screen or parent changes later, unless fitImageSize is
 * called again.
 */
#include "src/ui/popups/ImageSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "src/core/device/Device.h"

namespace game {

void ImageSizeFitter::awake() {
    if (!image) image = getComponent<engine::Image>();
}

void ImageSizeFitter::start() {
    if (!autoFit) return;
    if (autoFitDelayed)
        startRoutine(fitNextFrame(this));
    else
        fitImageSize();
}

engine::Routine ImageSizeFitter::fitNextFrame(ImageSizeFitter* self) {
    co_await engine::nextFrame();
    self->fitImageSize();
}

void ImageSizeFitter::fitImageSize() {
    engine::Image* target = image.get();
    // The height test keeps the aspect division below from dividing by zero; on this return the
    // image keeps the size it had.
    if (!target || !target->sprite() || target->sprite()->rect.height <= 0) return;
    const float aspect = target->sprite()->rect.width / target->sprite()->rect.height;
    engine::Vector2 area{Device::matchedHeightWidth(), Device::matchedHeightHeight()};
    if (matchFromParent) {
        engine::Transform* parent = target->transform()->parent();
        auto* parentRect = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
        // A parent without a RectTransform gives a 0 x 0 area, which sizes the image to nothing.
        area = parentRect ? parentRect->size() : engine::Vector2{};
    }
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float screenAspect = screenHeight > 0 ? static_cast<float>(engine::Screen::width()) / screenHeight : aspect;
    // A 2:1 picture in a 1500 x 1000 area on a 1.5 screen becomes 2000 x 1000; in 2500 x 1000 on a
    // 2.5 screen it becomes 2500 x 1250.
    const engine::Vector2 size =
        screenAspect <= aspect ? engine::Vector2{aspect * area.y, area.y} : engine::Vector2{area.x, area.x / aspect};
    if (engine::RectTransform* rect = target->gameObject()->rectTransform()) rect->setSizeDelta(size);
}

}  // namespace game
