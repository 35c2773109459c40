#pragma once
// The golden roulette: the player bets coins, every reel stops on one symbol drawn before the spin, and
// that symbol loses the bet (0), doubles it (1) or triples it (any later one). One spin is included; one
// more can be had for a rewarded ad. Closing stops a pending pay-out and offer, then runs the completion
// action once.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ButtonText;
class LvGoldenRoulette;

class PopupGoldenRoulette : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGoldenRoulette";
    static constexpr std::string_view kTemplateName = "PopupGoldenRoulette";
    static constexpr std::string_view kAdItemId = "golden_roulette_more_spin";
    static constexpr int MAX_COUNT_ASK_MORE = 1;
    static constexpr int kBetStep = 200;
    static constexpr float kPayOutDelay = 0.5f;
    static constexpr float kAskMoreDelay = 1.5f;
    static constexpr float kToastSeconds = 1.5f;

    engine::Ref<engine::Text> textRemaining;
    std::vector<std::shared_ptr<engine::Sprite>> goldenRouletteSprites;
    std::vector<engine::Ref<LvGoldenRoulette>> listlvGoldenRoulette;
    std::vector<engine::Ref<ButtonText>> listButtonText;
    engine::Ref<engine::GameObject> buttonClose;

    void setData(std::function<void()> action);
    void Open() override;
    void onPopupAction(PopupAction action) override;

    void onClick(int index);
    int getRandomResult() const;
    void giveReward(int index);
    void OnClickButtonClose() { Close(); }

    int countRemain() const { return countRemain_; }
    int indexResult() const { return indexResult_; }
    float duration() const { return duration_; }
    int countAskMore() const { return countAskMore_; }
    const std::vector<int>& listBet() const { return listBet_; }
    // What a spin of that bet pays with that symbol: 0, 2 x bet or 3 x bet.
    static int payOut(int symbol, int bet);

private:
    void resetRemaining();
    void decreaseRemaining();
    void buildBets();
    void fillReels();
    void setBetButtonsInteractable(bool interactable);
    void askMoreSpin();
    void watchAdForMoreSpin();
    void resetForNextSpin();
    void later(float seconds, std::function<void()> action);
    static engine::Routine laterTask(engine::Ref<PopupGoldenRoulette> self, float seconds, std::function<void()> action);
    static int coins();

    float duration_ = 0;
    int indexResult_ = 0;
    int countRemain_ = 0;
    std::vector<int> listBet_;
    int countAskMore_ = MAX_COUNT_ASK_MORE;
    std::function<void()> callback;
    bool isClosing_ = false;
    bool prepared_ = false;
};

}  // namespace game
