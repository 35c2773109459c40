/*
 * Scales a notice up, holds it and scales it down again. show sets the text and restarts the In
 * phase, advance steps through the phases from update, and hideDelayed sets the moment on the
 * elapsed_ clock at which Out begins. In Rest nothing moves and the clock stands still.
 */
#include "src/battle/presentation/PanelNotifyTurnRollDice.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {
namespace {

constexpr float kBack = 1.70158f;
// Overshoots before settling at 1: t = 0.5 gives 1 - 0.338 + 0.425, about 1.09.
float outBack(float t) {
    const float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
// Dips below 0 early on, so 1 - inBack(t) swells a little before it shrinks.
float inBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }

}  // namespace

void PanelNotifyTurnRollDice::awake() {
    SingletonBehaviour<PanelNotifyTurnRollDice>::awake();
    setScale(0);
}

void PanelNotifyTurnRollDice::show(const std::string& content) {
    setScale(0);
    if (engine::Text* text = textNotification.get()) text->setText(content);
    phase_ = Phase::In;
    elapsed_ = 0;
    hideDelayed(kShownSeconds);
}

void PanelNotifyTurnRollDice::hideDelayed(float time) { hideAt_ = elapsed_ + std::max(0.0f, time); }

void PanelNotifyTurnRollDice::advance(float dt) {
    if (phase_ == Phase::Rest) return;
    elapsed_ += dt;
    if (phase_ != Phase::Out && elapsed_ >= hideAt_) {
        phase_ = Phase::Out;
        // From here hideAt_ is the start of the shrink, so a late frame still begins it at t = 0.
        hideAt_ = elapsed_;
    }
    switch (phase_) {
    case Phase::In:
        setScale(outBack(std::min(1.0f, elapsed_ / kScaleSeconds)));
        if (elapsed_ >= kScaleSeconds) phase_ = Phase::Hold;
        break;
    case Phase::Hold:
        setScale(1);
        break;
    case Phase::Out: {
        const float t = std::min(1.0f, (elapsed_ - hideAt_) / kScaleSeconds);
        setScale(1 - inBack(t));
        if (t >= 1) {
            setScale(0);
            phase_ = Phase::Rest;
        }
        break;
    }
    case Phase::Rest:
        break;
    }
}

void PanelNotifyTurnRollDice::setScale(float s) { transform()->setLocalScale({s, s, 1}); }

}  // namespace game
