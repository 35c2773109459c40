/*
 * Switches a figure between looping idle and run animations, both on track 0; without a skeleton
 * the calls do nothing.
 */
#include "src/lobby/collections/CharacterPreviewFigure.h"

namespace game {

void CharacterPreviewFigure::showIdleAnimation() {
    if (skeleton) skeleton->state().setAnimation(0, animIdle, true);
}

void CharacterPreviewFigure::showRunAnimation(float speedScale) {
    if (!skeleton) return;
    if (engine::TrackEntry* entry = skeleton->state().setAnimation(0, animRun, true)) entry->setTimeScale(speedScale);
}

}  // namespace game
