/*
 * Fades a canvas group towards a requested alpha and writes a formatted count of seconds. fadeTo
 * only records the start, the goal and a zeroed clock; advance, called through step_, does the
 * blending frame by frame. An elapsed_ of kFadeSeconds means that no fade is under way.
 */
#include "src/battle/presentation/PanelCountExtendedTime.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void PanelCountExtendedTime::awake() {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->setAlpha(0);
}

void PanelCountExtendedTime::onDisable() {
    step_.stop();
    // A fade cut short by hiding the panel ends where it was going.
    if (engine::CanvasGroup* group = canvasGroup.get(); group && elapsed_ < kFadeSeconds) group->setAlpha(to_);
    elapsed_ = kFadeSeconds;
}

void PanelCountExtendedTime::setTime(float time) {
    if (engine::Text* text = textTimeLeft.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("countExtendedTime.format"),
                                                static_cast<int>(std::ceil(time))));
}

void PanelCountExtendedTime::fadeTo(float alpha) {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    from_ = group->alpha();
    to_ = alpha;
    elapsed_ = 0;
    // A disabled panel gets no steps, so the goal alpha is set at once and the clock is marked as
    // finished.
    if (!isActiveAndEnabled()) {
        group->setAlpha(to_);
        elapsed_ = kFadeSeconds;
    }
}

void PanelCountExtendedTime::advance(float dt) {
    if (elapsed_ >= kFadeSeconds) return;
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    elapsed_ = std::min(kFadeSeconds, elapsed_ + dt);
    // Starting from the alpha found in fadeTo keeps a reversed fade free of jumps: from 0.4 to 1,
    // halfway through gives 0.4 + 0.6 * 0.5 = 0.7.
    group->setAlpha(from_ + (to_ - from_) * (elapsed_ / kFadeSeconds));
}

}  // namespace game
