#pragma once
// A unit's skeletal figure: its named animations on track 0, the hit tint and the run's pause.
// The figure runs at timeScale while the run goes and at 0 while it is paused, so no attack or hit event
// fires during a pause; the stored timeScale is kept and comes back on resume.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Color.h"
#include "src/battle/units/CharacterAnimationModel.h"
#include "src/ui/widgets/ScaledSpineAnimation.h"

namespace game {

class CharacterSpineModel : public CharacterAnimationModel {
public:
    static constexpr engine::Color colorDefault{1, 1, 1, 1};
    static constexpr engine::Color colorDefaultHero{0, 0, 0, 1};
    static constexpr engine::Color colorHit{1, 64.0f / 255, 64.0f / 255, 1};
    static constexpr engine::Color colorHitHero{125.0f / 255, 125.0f / 255, 125.0f / 255, 1};

    // Set by the template builder.
    ScaledSpineAnimation animIdle, animMove, animAttack, animAttack2, animHitting, animDie, animStun, animKnockback,
        animWin, animPreview, animTornado;
    std::vector<ScaledSpineAnimation> listAnimSkill;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;

    void playAnimIdle() override;
    void playAnimMove() override;
    void playAnimAttack(Callback onComplete) override;
    void playAnimAttack2(Callback onComplete);
    void playAnimHitting(Callback onComplete);
    void playAnimDie(Callback onComplete);
    void playAnimStun(Callback onComplete);
    void playAnimKnockBack(Callback onComplete);
    void playAnimWin();
    void playAnimPreview();
    void playAnimTornado();
    void playAnimSkill(int skillIndex, Callback onComplete);

    void setTimeScale(float timeScale) override;
    void setPaused(bool paused);
    bool isAnimatingSkill() const;
    // The tint of the figure: enemies use the first pair, heroes the second.
    void setHitting(bool isHitting);
    void setHittingHero(bool isHitting);
    const ScaledSpineAnimation* currentSpineAnimation() const { return currentSpineAnimation_; }
    // The colour the tint last set (the figure draws in it).
    engine::Color tint() const { return tint_; }

private:
    void playAnimation(const ScaledSpineAnimation& animation, Callback onComplete, bool loop, bool idleAfter);
    void applyTimeScale();

    const ScaledSpineAnimation* currentSpineAnimation_ = nullptr;
    bool paused_ = false;
    engine::Color tint_ = colorDefault;
};

}  // namespace game
