/*
 * Closes as soon as its effect starts and pays in the same step, drawing the piles at that moment.
 * Coins fly at once, while gems and the opener's action wait on the run controller, so that part
 * must not touch the popup.
 */
#include "src/events/minigames/PopupTreasure2.h"

#include "engine/core/Random.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/quests/QuestHelper.h"
#include "src/events/minigames/RunRewards.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupTreasure2::setData(std::function<void()> action, int multiplier_, bool isCanvasGlobal_) {
    // Counted at setup, before the chest opens or pays.
    QuestHelper::countStepForQuest(TimedRewardId::QdTreasure, 1);
    PopupTreasure::setData(std::move(action), multiplier_, isCanvasGlobal_);
}

void PopupTreasure2::activeEffect() {
    showVfx();
    Close();
    // If closing has already paid through onClosed, this does nothing; otherwise it pays now.
    claimOnce();
}

void PopupTreasure2::openReward(std::function<void()> action) {
    showVfx();
    for (int i = 0; i < kDraws; ++i) {
        if (engine::Random::value() > 0.4f) ++coinDraws;
        else ++gemDraws;
    }
    const int round = RunRewards::reachedRound();
    const engine::Vector3 from = rewardOrigin();
    // At reached round 1 with multiplier 1, two coin draws and one gem draw give 170 * 2 * 2 = 680
    // coins and 25 * 2 * 1 = 50 gems.
    if (coinDraws > 0) RunRewards::fly(TypeReward::Coin, coinReward(round, multiplier, coinDraws), from, {});
    const int gems = gemReward(round, multiplier, gemDraws);
    // Everything is captured by value, since this runs after the window has begun to close.
    auto gemsThenAction = [gems, from, action = std::move(action)] {
        if (gems > 0) RunRewards::fly(TypeReward::Diamond, gems, from, {});
        if (action) action();
    };
    // The window is closing: the half second is kept by the run controller.
    if (GcQuorl* run = partner<GcQuorl>("PopupTreasure2")) run->wait(kGemDelaySeconds, std::move(gemsThenAction));
}

PopupTreasure2* PopupTreasure2::show(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    return openWith<PopupTreasure2>(std::move(onComplete), multiplier, isCanvasGlobal);
}

PopupTreasure2* CanvasGlobal::showPopupTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    return PopupTreasure2::show(std::move(onComplete), multiplier, isCanvasGlobal);
}

}  // namespace game
