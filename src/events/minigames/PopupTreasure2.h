#pragma once
// The special chest: three draws, each a coin pile (chance 0.6) or a gem pile, scaled by the reached round
// and the multiplier. Its reward outlives the window: it runs on the run controller.
#include "src/events/minigames/PopupTreasure.h"

namespace game {

class PopupTreasure2 : public PopupTreasure {
public:
    static constexpr std::string_view kCacheKey = "game::PopupTreasure2";
    static constexpr std::string_view kTemplateName = "PopupTreasure2";
    static PopupTreasure2* show(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    static constexpr int kDraws = 3;
    static constexpr int kGemsPerRound = 25;
    static constexpr float kGemDelaySeconds = 0.5f;

    int coinDraws = 0;
    int gemDraws = 0;

    // Also counts a step of the chest quest.
    void setData(std::function<void()> action, int multiplier, bool isCanvasGlobal) override;
    void activeEffect() override;
    void openReward(std::function<void()> action) override;

    static int coinReward(int reachedRound, int multiplier, int coinPiles) {
        return kCoinsPerRound * (reachedRound + 1) * multiplier * coinPiles;
    }
    static int gemReward(int reachedRound, int multiplier, int gemPiles) {
        return kGemsPerRound * (reachedRound + 1) * multiplier * gemPiles;
    }
};

}  // namespace game
