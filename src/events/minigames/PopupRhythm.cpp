/*
 * Hides up to six random points on start and sends the line once to its end point on the first
 * press.
 */
#include "src/events/minigames/PopupRhythm.h"

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace game {

void PopupRhythm::onClickStart() {
    // A drawn point is erased from the list, so no later draw can pick it again; with four points
    // left the loop stops after four.
    for (int i = 0; i < kHiddenPoints && !listPointInHand.empty(); ++i) {
        const int at = engine::Random::range(0, static_cast<int>(listPointInHand.size()));
        if (engine::GameObject* point = listPointInHand[static_cast<std::size_t>(at)].get()) point->setActive(false);
        listPointInHand.erase(listPointInHand.begin() + at);
    }
    if (buttonPress) buttonPress->setPositive(false);
}

void PopupRhythm::onClickPress() {
    if (isMoving || !line || !pointEndLine) return;
    isMoving = true;
    engine::Tweens::doMove(line->transform(), pointEndLine->transform()->position(), kLineSeconds)
        .setEase(engine::Ease::Linear)
        .setLink(gameObject());
}

}  // namespace game
