#pragma once
// The figure of an item: an idle loop, and a one-shot attack that falls back to idle.
#include "engine/anim/SkeletonAnimation.h"
#include "src/battle/units/CharacterAnimationModel.h"
#include "src/ui/widgets/ScaledSpineAnimation.h"

namespace game {

class ItemModel : public CharacterAnimationModel {
public:
    // Set by the template builder.
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    ScaledSpineAnimation animIdle;
    ScaledSpineAnimation animAttack;

    void playAnimIdle() override;
    void playAnimAttack(Callback onComplete) override;
    void setTimeScale(float timeScale) override;
};

}  // namespace game
