#pragma once
// Starts one animation on track 0 of a skeleton each time its object is shown.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "src/ui/widgets/ScaledSpineAnimation.h"

namespace game {

class SpineAnimationPlayer : public engine::Behaviour {
public:
    engine::SkeletonAnimation* skeleton = nullptr;
    ScaledSpineAnimation spineAnimation;
    bool loop = false;

    void onEnable() override {
        if (!skeleton) return;
        if (engine::TrackEntry* entry = skeleton->state().setAnimation(0, spineAnimation.animationName, loop))
            entry->setTimeScale(spineAnimation.timeScale);
    }
};

}  // namespace game
