#pragma once
// An enemy's figure driven by an animation-state machine: the attack plays a fixed state, and the time
// scale is the machine's speed.
#include <string>

#include "engine/anim/Animator.h"
#include "src/battle/units/CharacterAnimationModel.h"

namespace game {

class EnemyAnimator : public CharacterAnimationModel {
public:
    // Set by the template builder; the state machine of the same object when left empty.
    engine::Animator* animator = nullptr;
    std::string attackStateName;

    void awake() override;
    void playAnimAttack(Callback onComplete) override;
    void setTimeScale(float timeScale) override;
};

}  // namespace game
