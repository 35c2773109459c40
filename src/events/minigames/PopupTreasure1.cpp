#include "src/events/minigames/PopupTreasure1.h"

#include "src/events/minigames/RunRewards.h"

namespace game {

void PopupTreasure1::activeEffect() {
    showVfx();
    runWait(kOpenSeconds, [this] { Close(); });
}

void PopupTreasure1::openReward(std::function<void()> action) {
    showVfx();
    RunRewards::fly(TypeReward::Coin, coinReward(RunRewards::reachedRound(), multiplier), rewardOrigin(),
                    std::move(action));
}

}  // namespace game
