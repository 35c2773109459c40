#pragma once
// Plays an animation once on a world figure, then its idle one looping after it.
#include "engine/anim/SkeletonAnimation.h"
#include "src/ui/widgets/ScaledSpineAnimation.h"

namespace game {

class SkeletonAnimationHelper {
public:
    SkeletonAnimationHelper() = delete;

    static void playAnimationOnceThenIdle(engine::SkeletonAnimation* skeleton, const ScaledSpineAnimation& animOnce,
                                          const ScaledSpineAnimation& animIdle) {
        if (!skeleton) return;
        engine::AnimationState& state = skeleton->state();
        if (engine::TrackEntry* once = state.setAnimation(0, animOnce.animationName, false))
            once->setTimeScale(animOnce.timeScale);
        if (engine::TrackEntry* idle = state.addAnimation(0, animIdle.animationName, true, 0))
            idle->setTimeScale(animIdle.timeScale);
    }
};

}  // namespace game
