/*
 * Opening only shows the effect and schedules the close; the coins are paid from the closing hook,
 * through the base's claimOnce and openReward.
 */
#include "src/events/minigames/PopupTreasure1.h"

#include "src/events/minigames/RunRewards.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupTreasure1::activeEffect() {
    showVfx();
    runWait(kOpenSeconds, [this] { Close(); });
}

void PopupTreasure1::openReward(std::function<void()> action) {
    // Repeated here because a chest closed early pays without having run activeEffect.
    showVfx();
    // Reached round 2 with multiplier 2 gives 170 * 3 * 2 = 1020 coins.
    RunRewards::fly(TypeReward::Coin, coinReward(RunRewards::reachedRound(), multiplier), rewardOrigin(),
                    std::move(action));
}

PopupTreasure1* PopupTreasure1::show(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    return openWith<PopupTreasure1>(std::move(onComplete), multiplier, isCanvasGlobal);
}

PopupTreasure1* CanvasGlobal::showPopupTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    return PopupTreasure1::show(std::move(onComplete), multiplier, isCanvasGlobal);
}

}  // namespace game
