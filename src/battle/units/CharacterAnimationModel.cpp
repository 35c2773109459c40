/*
 * Turns a figure by mirroring the X scale of flipXTransform, and resets it to its drawn facing and
 * idle animation.
 */
#include "src/battle/units/CharacterAnimationModel.h"

#include "src/core/utils/TransformExtensions.h"

namespace game {

void CharacterAnimationModel::setFlip(float x) {
    if (flipXTransform) TransformExtensions::setScaleX(flipXTransform, x);
}

void CharacterAnimationModel::faceRight() {
    currentFaceDirection_ = FaceDirection::Right;
    // With art drawn facing Left this gives -1, so the figure is mirrored to look right.
    setFlip(initFaceDirection == FaceDirection::Right ? 1.0f : -1.0f);
}

void CharacterAnimationModel::faceLeft() {
    currentFaceDirection_ = FaceDirection::Left;
    setFlip(initFaceDirection == FaceDirection::Left ? 1.0f : -1.0f);
}

void CharacterAnimationModel::resetSpawningState() {
    currentFaceDirection_ = initFaceDirection;
    setFlip(1);
    playAnimIdle();
}

}  // namespace game
