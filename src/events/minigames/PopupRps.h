#pragma once
// One game of rock-paper-scissors against a fixed opponent, for a stake in coins or gems. Stake and hand
// are chosen in either order; once both are set the game is played, the result shows for 1 s of run time,
// the window closes and the stake pays out, once, even when the window is closed before the second is up.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/events/minigames/MiniGamePopup.h"
#include "src/events/minigames/RpsChoice.h"

namespace game {

class PopupRps : public MiniGamePopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRps";
    static constexpr std::string_view kTemplateName = "PopupRps";
    static PopupRps* show(std::function<void()> onComplete);
    static constexpr int kOpponentHeroId = 21;
    static constexpr float kPanelSeconds = 0.2f;
    static constexpr float kResultSeconds = 1.0f;
    static constexpr float kToastSeconds = 1.0f;

    struct Stake {
        int stake;
        bool isCoin;
    };
    static constexpr std::array<Stake, 4> kStakes{{{500, true}, {1500, true}, {50, false}, {150, false}}};

    std::vector<engine::Ref<engine::Button>> listButtonBet;
    std::vector<engine::Ref<engine::Button>> listButtonRps;
    std::vector<engine::Ref<engine::Image>> listFrameSelect;
    engine::Ref<engine::Button> buttonRule;
    engine::Ref<engine::GameObject> heroContainer;
    engine::Ref<engine::GameObject> panelRule;
    engine::Ref<engine::GameObject> panelResult;
    engine::Ref<engine::GameObject> panelPlay;
    engine::Ref<engine::Text> textResult;

    bool isCoinStake = false;
    int stake = 0;
    RpsChoice playerChoice = RpsChoice::None;
    RpsChoice opponentChoice = RpsChoice::None;

    // 0 a tie, 1 a win, 2 a loss.
    static int resultOf(RpsChoice player, RpsChoice opponent) {
        return (static_cast<int>(player) - static_cast<int>(opponent) + 3) % 3;
    }
    // The change of the purse for a result: 3x or 2x the stake won, a tenth of it lost.
    static int payoutOf(int result, int stake);

    void setData(std::function<void()> callback);
    void onClickButtonBet(int index);
    void onClickButtonRps(int index);
    void showRule();
    void hideRule();
    bool isPlayed() const { return played_; }

private:
    void setUpWithoutData() override { setData({}); }
    void onClosed() override { payOut(); }
    void selectStake(int stake, int index);
    void showResult();
    void payOut();
    void lockButtons();

    int result_ = 0;
    bool played_ = false;
    bool paid_ = false;
};

}  // namespace game
