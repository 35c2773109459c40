/*
 * Fades a story page in and out through its canvas group's alpha; without a group, show only
 * activates the object and hide does nothing.
 */
#include "src/ui/widgets/UiStory.h"

#include "engine/tween/Tweens.h"

namespace game {

void UiStory::show() {
    gameObject()->setActive(true);
    if (!canvasGroup) return;
    canvasGroup->setAlpha(0);
    engine::Tweens::doFade(canvasGroup, 1, kShowSeconds).setLink(gameObject());
}

void UiStory::hide() {
    if (!canvasGroup) return;
    engine::Tweens::doFade(canvasGroup, 0, kHideSeconds).setLink(gameObject());
    canvasGroup->setBlocksRaycasts(false);
}

}  // namespace game
