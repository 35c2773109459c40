/*
 * Runs the course shared by the chests: store the opener's values, play the entrance, then hand
 * over to the subclass's activeEffect. Payment goes through claimOnce, reached from a subclass or
 * from the closing hook, and its flag lets only the first call through to openReward.
 */
#include "src/events/minigames/PopupTreasure.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "src/events/minigames/RunRewards.h"

namespace game {

void PopupTreasure::setData(std::function<void()> action, int multiplier_, bool isCanvasGlobal_) {
    markSetUp();
    action_ = std::move(action);
    multiplier = multiplier_;
    isCanvasGlobal = isCanvasGlobal_;
    // Comes last: without a box the effect starts inside this call and may already need the action
    // and multiplier.
    startEntrance();
}

void PopupTreasure::startEntrance() {
    engine::GameObject* chest = box.get();
    if (!chest) {
        activeEffect();
        return;
    }
    engine::Transform* t = chest->transform();
    t->setLocalScale({0, 0, 0});
    const float y0 = t->localPosition().y;
    engine::Ref<PopupTreasure> self(this);
    engine::Tweens::sequence()
        .append(engine::Tweens::doScale(t, 0.8f, 0.25f).setEase(engine::Ease::OutBack))
        .join(engine::Tweens::doLocalMoveY(t, y0 + kBoxRise, 0.2f).setEase(engine::Ease::OutQuad))
        .append(engine::Tweens::doLocalMoveY(t, y0, 0.3f).setEase(engine::Ease::OutBack))
        .onComplete([self] {
            PopupTreasure* popup = self.get();
            // A popup that closed during the entrance skips the effect; onClosed pays instead.
            if (!popup || popup->isClosing()) return;
            popup->activeEffect();
            popup->runWait(kHideBoxSeconds, [self] {
                if (PopupTreasure* p = self.get(); p && p->box) p->box->setActive(false);
            });
        })
        .setLink(gameObject());
}

void PopupTreasure::claimOnce() {
    if (rewarded_) return;
    // Set before paying, so a nested call returns at once.
    rewarded_ = true;
    openReward(std::move(action_));
    action_ = nullptr;
}

engine::Vector3 PopupTreasure::rewardOrigin() const {
    return isCanvasGlobal ? RunRewards::globalCentre() : RunRewards::localCentre();
}

void PopupTreasure::showVfx() {
    if (vfx) vfx->setActive(true);
}

}  // namespace game
