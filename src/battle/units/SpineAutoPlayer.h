#pragma once
// Plays one animation once on its figure each time its object is enabled.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "src/ui/widgets/ScaledSpineAnimation.h"

namespace game {

class SpineAutoPlayer : public engine::Behaviour {
public:
    // Set by the template builder; reset() finds the first figure on the object or below.
    engine::SkeletonAnimation* skeleton = nullptr;
    ScaledSpineAnimation anim;

    void onEnable() override { play(); }
    void play() {
        if (!skeleton) return;
        if (engine::TrackEntry* entry = skeleton->state().setAnimation(0, anim.animationName, false))
            entry->setTimeScale(anim.timeScale);
    }
    void reset() { skeleton = getComponentInChildren<engine::SkeletonAnimation>(true); }
};

}  // namespace game
