#pragma once
// A hero figure: named animations on track 0 of its world skeleton and a facing direction, mirrored by
// flipXTransform. The board token carries one; windows that show a hero use it too.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/battle/units/FaceDirection.h"

namespace game {

class HeroSpinePreview : public engine::Behaviour {
public:
    std::string animIdle = "idle";
    std::string animWalk = "walk";
    std::string knockback = "knockback";
    std::string win = "win";
    std::string die = "die";
    std::string tornado = "tornado";
    std::vector<std::string> listAnimAttack{"attack"};
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::Transform> flipXTransform;
    engine::Ref<engine::Transform> scaler;
    FaceDirection initFaceDirection = FaceDirection::Right;

    FaceDirection currentFaceDirection() const { return currentFaceDirection_; }
    engine::Vector3 lastPos() const { return lastPos_; }
    void setLastPos(engine::Vector3 pos) { lastPos_ = pos; }

    void showAnimIdle() { play(animIdle, true); }
    void showAnimWalk() { play(animWalk, true); }
    void showAnimDie() { play(die, true); }
    void showAnimWin() { play(win, true); }
    void showAnimTornado() { play(tornado, true); }
    void showAnimKnocBack() { play(knockback, false); }
    void showAnimAttack();
    // Left or Right only; other values are ignored.
    void flipFace(FaceDirection faceDirection);
    void faceRight() { flipFace(FaceDirection::Right); }
    void faceLeft() { flipFace(FaceDirection::Left); }
    void trackFaceDirection(engine::Vector3 newPos);
    void resetSpawningState();

private:
    void play(const std::string& name, bool loop);

    FaceDirection currentFaceDirection_ = FaceDirection::Right;
    engine::Vector3 lastPos_{};
};

}  // namespace game
