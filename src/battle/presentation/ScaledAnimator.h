#pragma once
// An animation to play and how fast: the animator state named like the clip, at timeScale.
#include <memory>

#include "engine/anim/AnimationClip.h"

namespace game {

struct ScaledAnimator {
    std::shared_ptr<engine::AnimationClip> animationClip;
    float timeScale = 1;
};

}  // namespace game
