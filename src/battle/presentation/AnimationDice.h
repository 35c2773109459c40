#pragma once
// Plays the die's animation at its own speed times the die's time scale; a new scale counts from the next
// play.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/battle/presentation/ScaledAnimator.h"

namespace game {

class AnimationDice : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Animator> animatorModel;
    ScaledAnimator animationAction;
    float diceTimeScale = 1;

    void playAnimAction() { playAnimation(animationAction); }
    void playAnimation(const ScaledAnimator& a);
    void setTimeScale(float timeScale) { diceTimeScale = timeScale; }
};

}  // namespace game
