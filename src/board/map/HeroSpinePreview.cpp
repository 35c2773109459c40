/*
 * Passes animation names to the skeleton and facing to the sign of the flip transform's x scale,
 * quietly skipping whichever of the two is missing. Position tracking feeds the facing: it
 * compares each new x with the stored one and turns the figure when they disagree.
 */
#include "src/board/map/HeroSpinePreview.h"

#include "engine/core/Random.h"

namespace game {

void HeroSpinePreview::play(const std::string& name, bool loop) {
    if (engine::SkeletonAnimation* figure = skeleton.get(); figure && figure->isValid()) figure->state().setAnimation(0, name, loop);
}

void HeroSpinePreview::showAnimAttack() {
    if (listAnimAttack.empty()) return;
    play(listAnimAttack[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(listAnimAttack.size())))], false);
    // Queued behind the attack on the same track, so the figure returns to looping idle by itself.
    if (engine::SkeletonAnimation* figure = skeleton.get(); figure && figure->isValid()) figure->state().addAnimation(0, animIdle, true);
}

void HeroSpinePreview::flipFace(FaceDirection faceDirection) {
    if (faceDirection != FaceDirection::Left && faceDirection != FaceDirection::Right) return;
    currentFaceDirection_ = faceDirection;
    if (engine::Transform* flip = flipXTransform.get()) {
        engine::Vector3 s = flip->localScale();
        // Working from the magnitude keeps repeated flips stable: an x of -0.8 becomes 0.8 for the
        // initial facing and -0.8 for the opposite one, however often this runs.
        const float x = s.x < 0 ? -s.x : s.x;
        flip->setLocalScale({faceDirection == initFaceDirection ? x : -x, s.y, s.z});
    }
}

void HeroSpinePreview::trackFaceDirection(engine::Vector3 newPos) {
    // An equal x keeps the current facing, so purely vertical steps never turn the figure.
    if (newPos.x > lastPos_.x && currentFaceDirection_ == FaceDirection::Left) faceRight();
    else if (newPos.x < lastPos_.x && currentFaceDirection_ == FaceDirection::Right) faceLeft();
    lastPos_ = newPos;
}

void HeroSpinePreview::resetSpawningState() {
    flipFace(initFaceDirection == FaceDirection::Right ? FaceDirection::Right : FaceDirection::Left);
    showAnimIdle();
}

}  // namespace game
