#pragma once
// After a won battle of the run: the coins and diamonds earned, growing with the round reached. Nothing is
// granted before it closes; then the coins fly to the run's counter (credited as they start), the diamonds
// after them (credited as they land), and only then does the battle's continuation run, once.
#include <functional>
#include <string_view>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class Player;

class PopupBattleVictory : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBattleVictory";
    static constexpr std::string_view kTemplateName = "PopupBattleVictory";
    static constexpr int COIN_PER_ROUND = 80;
    static constexpr int DIAMOND_PER_ROUND = 20;

    engine::Ref<engine::Text> textCoin;
    engine::Ref<engine::Text> textDiamond;

    // 80 x (round + 1) x multiplier, raised by each coin-win card the player holds, one after the other.
    static int coinAmountFor(int reachedRoundIndex, int multiplier, const Player* player);
    static int diamondAmountFor(int reachedRoundIndex, int multiplier) {
        return (reachedRoundIndex * DIAMOND_PER_ROUND + DIAMOND_PER_ROUND) * multiplier;
    }

    void setData(std::function<void()> callback_, bool isCanvasGlobal_, int multiplier);
    void onClick();
    void onPopupAction(PopupAction action) override;
    bool onBackPress() override { return false; }

    int coinAmount() const { return coinAmount_; }
    int diamondAmount() const { return diamondAmount_; }

private:
    void flyRewards();

    std::function<void()> callback;
    int coinAmount_ = 0;
    int diamondAmount_ = 0;
    bool isCanvasGlobal = false;
};

}  // namespace game
