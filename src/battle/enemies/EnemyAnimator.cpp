/*
 * Keeps an animation state machine in step with the base figure model: each call goes to the base
 * class first, then to the animator if there is one.
 */
#include "src/battle/enemies/EnemyAnimator.h"

#include "engine/core/GameObject.h"

namespace game {

void EnemyAnimator::awake() {
    if (!animator) animator = gameObject()->getComponent<engine::Animator>();
}

void EnemyAnimator::playAnimAttack(Callback onComplete) {
    CharacterAnimationModel::playAnimAttack(std::move(onComplete));
    if (animator) animator->play(attackStateName);
}

void EnemyAnimator::setTimeScale(float timeScale) {
    CharacterAnimationModel::setTimeScale(timeScale);
    if (animator) animator->speed = timeScale;
}

}  // namespace game
