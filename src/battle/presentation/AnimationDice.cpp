/*
 * Starts a clip by name and sets the speed only if it plays: scales 2 and 1.5 give 3.
 */
#include "src/battle/presentation/AnimationDice.h"

namespace game {

void AnimationDice::playAnimation(const ScaledAnimator& a) {
    engine::Animator* animator = animatorModel.get();
    if (!a.animationClip || !animator) return;
    if (animator->play(a.animationClip->name)) animator->speed = a.timeScale * diceTimeScale;
}

}  // namespace game
