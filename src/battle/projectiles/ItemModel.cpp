/*
 * Drives track 0 of an item's skeleton: a looping idle, or a single attack with idle queued behind
 * it. Each clip carries its own time scale, and without a skeleton the clip calls do nothing.
 */
#include "src/battle/projectiles/ItemModel.h"

namespace game {

void ItemModel::playAnimIdle() {
    if (!skeletonAnimation) return;
    if (engine::TrackEntry* e = skeletonAnimation->state().setAnimation(0, animIdle.animationName, true))
        e->setTimeScale(animIdle.timeScale);
}

void ItemModel::playAnimAttack(Callback onComplete) {
    // The base gets the callback before the skeleton check, so it has it even when there is no
    // skeleton to animate.
    CharacterAnimationModel::playAnimAttack(std::move(onComplete));
    if (!skeletonAnimation) return;
    if (engine::TrackEntry* e = skeletonAnimation->state().setAnimation(0, animAttack.animationName, false))
        e->setTimeScale(animAttack.timeScale);
    // Queued with no extra delay, so idle follows the attack without another call.
    if (engine::TrackEntry* e = skeletonAnimation->state().addAnimation(0, animIdle.animationName, true, 0))
        e->setTimeScale(animIdle.timeScale);
}

void ItemModel::setTimeScale(float timeScale) {
    CharacterAnimationModel::setTimeScale(timeScale);
    if (skeletonAnimation) skeletonAnimation->timeScale = timeScale;
}

}  // namespace game
