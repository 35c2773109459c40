/*
 * Slides layoutButton between anchor position 0 and an offset equal to its own height. start must
 * measure that height before the first collapse, or the bar would move to offset 0.
 */
#include "src/lobby/collections/UiSlideBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"

namespace game {

void UiSlideBar::start() {
    if (!layoutButton) return;
    // The layout is forced now so that sizeDelta holds the laid-out height.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(layoutButton);
    collapsedOffset = layoutButton->sizeDelta().y;
}

void UiSlideBar::collapse() {
    // Flipped before the slide ends, so a click midway turns the bar back.
    isCollapsed = true;
    if (layoutButton)
        engine::Tweens::doAnchorPosY(layoutButton, collapsedOffset, kSlideSeconds).setEase(engine::Ease::InBack).setLink(gameObject());
}

void UiSlideBar::expand() {
    isCollapsed = false;
    if (layoutButton) engine::Tweens::doAnchorPosY(layoutButton, 0, kSlideSeconds).setEase(engine::Ease::OutBack).setLink(gameObject());
}

void UiSlideBar::onClickButtonSlideBar() {
    if (isCollapsed)
        expand();
    else
        collapse();
}

}  // namespace game
