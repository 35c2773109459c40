/*
 * Plays a unit's named animations on one track, and sets the figure's speed and tint. The playAnim
 * methods go through playAnimation, which differs for them only in whether the animation loops and
 * what follows its end. A caller's callback takes the place of the automatic return to idle, so
 * that caller decides what plays next. Pause and speed are stored apart and combined in
 * applyTimeScale.
 */
#include "src/battle/units/CharacterSpineModel.h"

#include <string>

#include "engine/platform/Debug.h"

namespace game {

void CharacterSpineModel::playAnimation(const ScaledSpineAnimation& animation, Callback onComplete, bool loop,
                                        bool idleAfter) {
    // Keeps the address, not a copy, so the animation must outlive its use here; isAnimatingSkill
    // compares this address with the entries of listAnimSkill. It is set even when the start below
    // fails.
    currentSpineAnimation_ = &animation;
    engine::Ref<CharacterSpineModel> self(this);
    auto completed = [self, onComplete, loop, idleAfter] {
        if (onComplete) {
            onComplete();
        } else if (idleAfter && !loop && self) {
            self->playAnimIdle();
        }
    };
    engine::TrackEntry* entry =
        skeletonAnimation ? skeletonAnimation->state().setAnimation(0, animation.animationName, loop) : nullptr;
    if (!entry) {
        // A missing animation still completes, so the unit's cycle goes on.
        engine::Debug::logError("Unit animation failed to start: no animation named '" + animation.animationName + "'");
        completed();
        return;
    }
    entry->setTimeScale(animation.timeScale);
    entry->complete = [completed](engine::TrackEntry*) { completed(); };
}

// With idleAfter false, a missing idle animation ends after its log line instead of calling
// playAnimIdle again without end.
void CharacterSpineModel::playAnimIdle() { playAnimation(animIdle, {}, true, false); }
void CharacterSpineModel::playAnimMove() { playAnimation(animMove, {}, true, false); }
void CharacterSpineModel::playAnimAttack(Callback onComplete) { playAnimation(animAttack, std::move(onComplete), false, true); }
void CharacterSpineModel::playAnimAttack2(Callback onComplete) { playAnimation(animAttack2, std::move(onComplete), false, true); }
void CharacterSpineModel::playAnimHitting(Callback onComplete) { playAnimation(animHitting, std::move(onComplete), false, true); }
// No idle follows, so a dead unit does not stand up again when no callback is given.
void CharacterSpineModel::playAnimDie(Callback onComplete) { playAnimation(animDie, std::move(onComplete), false, false); }
void CharacterSpineModel::playAnimStun(Callback onComplete) { playAnimation(animStun, std::move(onComplete), true, true); }
void CharacterSpineModel::playAnimKnockBack(Callback onComplete) { playAnimation(animKnockback, std::move(onComplete), false, true); }
void CharacterSpineModel::playAnimWin() { playAnimation(animWin, {}, true, true); }
void CharacterSpineModel::playAnimPreview() { playAnimation(animPreview, {}, true, true); }
void CharacterSpineModel::playAnimTornado() { playAnimation(animTornado, {}, true, true); }

void CharacterSpineModel::playAnimSkill(int skillIndex, Callback onComplete) {
    if (skillIndex < 0 || skillIndex >= static_cast<int>(listAnimSkill.size())) {
        engine::Debug::logError("Unit animation failed to start: no skill animation " + std::to_string(skillIndex));
        // The callback still runs for a bad index, so a caller waiting for the skill to end is not
        // left hanging.
        if (onComplete) onComplete();
        return;
    }
    playAnimation(listAnimSkill[static_cast<std::size_t>(skillIndex)], std::move(onComplete), false, true);
}

void CharacterSpineModel::setTimeScale(float timeScale) {
    timeScale_ = timeScale;
    applyTimeScale();
}

void CharacterSpineModel::setPaused(bool paused) {
    paused_ = paused;
    applyTimeScale();
}

void CharacterSpineModel::applyTimeScale() {
    // Pause wins: a speed of 2 set while paused is only stored, and applies once setPaused(false)
    // runs.
    if (skeletonAnimation) skeletonAnimation->timeScale = paused_ ? 0 : timeScale_;
}

bool CharacterSpineModel::isAnimatingSkill() const {
    for (const ScaledSpineAnimation& a : listAnimSkill)
        if (currentSpineAnimation_ == &a) return true;
    return false;
}

void CharacterSpineModel::setHitting(bool isHitting) {
    tint_ = isHitting ? colorHit : colorDefault;
    if (skeletonAnimation) skeletonAnimation->color = tint_;
}

void CharacterSpineModel::setHittingHero(bool isHitting) {
    tint_ = isHitting ? colorHitHero : colorDefaultHero;
    if (skeletonAnimation) skeletonAnimation->color = tint_;
}

}  // namespace game
