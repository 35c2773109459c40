/*
 * Each enabling restarts the life at zero; steps then add their dt and redraw scale and alpha
 * until the lifetime is reached.
 */
#include "src/battle/presentation/FxAutoReturn.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

void FxAutoReturn::onEnable() {
    elapsed_ = 0;
    // A reused object would otherwise keep its last look until the first step.
    apply();
    step_.start([this](float dt) { advance(dt); });
}

void FxAutoReturn::onDisable() { step_.stop(); }

void FxAutoReturn::advance(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= lifetime) {
        gameObject()->setActive(false);
        return;
    }
    apply();
}

void FxAutoReturn::apply() {
    // At 0.25 s of the default 0.5 s, t is 0.5, the scale 1 and the alpha 0.5.
    const float t = lifetime > 0 ? std::clamp(elapsed_ / lifetime, 0.0f, 1.0f) : 1.0f;
    const float scale = startScale + (endScale - startScale) * t;
    transform()->setLocalScale({scale, scale, 1});
    if (engine::SpriteRenderer* renderer = sprite.get()) renderer->setColor(renderer->color().withAlpha(1 - t));
}

}  // namespace game
