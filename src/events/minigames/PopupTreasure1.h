#pragma once
// The normal chest: coins only, scaled by the reached round and the multiplier.
#include "src/events/minigames/PopupTreasure.h"

namespace game {

class PopupTreasure1 : public PopupTreasure {
public:
    static constexpr std::string_view kCacheKey = "game::PopupTreasure1";
    static constexpr std::string_view kTemplateName = "PopupTreasure1";
    static PopupTreasure1* show(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    static constexpr float kOpenSeconds = 0.5f;

    static int coinReward(int reachedRound, int multiplier) { return kCoinsPerRound * (reachedRound + 1) * multiplier; }

    void activeEffect() override;
    void openReward(std::function<void()> action) override;
};

}  // namespace game
