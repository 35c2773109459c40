#pragma once
// A cook figure of the board that has no animation of its own: its plays finish at once, so whoever
// waits on one goes on.
#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class SingleCooker : public engine::Behaviour {
public:
    // Set by the scene; without one the figure of its own object.
    engine::Ref<engine::SkeletonAnimation> skeleton;

    void awake() override;

    void playCookerAnimation(const std::function<void()>& onComplete) const {
        if (onComplete) onComplete();
    }
    void playPose() const {}
};

}  // namespace game
