/*
 * An event starts the flash, and each frame's advance moves elapsed_ through rise, hold and fade
 * and sets the frame's alpha from it. Showing sets flashing_ and activates the frame, hiding
 * undoes both, and a frame that has gone ends the flash.
 */
#include "src/battle/presentation/MetaChangeHp.h"

#include "engine/core/GameObject.h"
#include "src/board/tables/CameraShakeHelper.h"
#include "src/core/events/EventRegister.h"

namespace game {

void MetaChangeHp::onEnable() {
    EventRegister::StartEventListener<OnUpdateHpAllHero>(this);
}

void MetaChangeHp::onDisable() {
    EventRegister::StopEventListener<OnUpdateHpAllHero>(this);
    // No update fades the frame while the component is disabled, so it would stay lit.
    hideFrameChangeHp();
}

void MetaChangeHp::showFrameChangeHp(bool isHealing) {
    engine::Image* frame = frameChangeHp.get();
    if (!frame) return;
    frame->setColor(isHealing ? engine::Color{0, 1, 0, 0} : engine::Color{1, 0, 0, 0});
    frame->gameObject()->setActive(true);
    if (!isHealing) CameraShakeHelper::shake(nullptr, 0.3f, 0.4f, 15, 100, false);
    elapsed_ = 0;
    flashing_ = true;
}

void MetaChangeHp::hideFrameChangeHp() {
    flashing_ = false;
    if (engine::Image* frame = frameChangeHp.get()) frame->gameObject()->setActive(false);
}

void MetaChangeHp::advance(float dt) {
    if (!flashing_) return;
    engine::Image* frame = frameChangeHp.get();
    if (!frame) {
        flashing_ = false;
        return;
    }
    elapsed_ += dt;
    float alpha = kPeakAlpha;
    // Alpha is 0.4 at 0.05 s, 0.8 from 0.1 s to 0.2 s and 0.4 again at 1.45 s.
    if (elapsed_ < kRiseSeconds) alpha = kPeakAlpha * elapsed_ / kRiseSeconds;
    else if (elapsed_ >= kRiseSeconds + kHoldSeconds)
        alpha = kPeakAlpha * (1 - (elapsed_ - kRiseSeconds - kHoldSeconds) / kFadeSeconds);
    // From 2.7 s on the fade formula would go below 0, so the flash ends before that alpha is
    // used.
    if (elapsed_ >= kRiseSeconds + kHoldSeconds + kFadeSeconds) {
        hideFrameChangeHp();
        return;
    }
    frame->setAlpha(alpha);
}

}  // namespace game
