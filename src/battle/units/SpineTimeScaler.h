#pragma once
// Sets its figure to baseTimeScale x the game speed one frame after it is enabled; later speed changes
// are not followed.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/board/run/GameHelper.h"
#include "src/core/components/ComponentExtensions.h"

namespace game {

class SpineTimeScaler : public engine::Behaviour {
public:
    // Set by the template builder.
    engine::SkeletonAnimation* skeleton = nullptr;
    float baseTimeScale = 1;

    void onEnable() override {
        if (!skeleton) return;
        engine::Ref<SpineTimeScaler> self(this);
        ComponentExtensions::invokeDelayed(this, 0, [self] {
            if (self) self->applyTimeScale();
        });
    }
    void applyTimeScale() {
        if (skeleton) skeleton->timeScale = baseTimeScale * GameHelper::timeScale();
    }
};

}  // namespace game
