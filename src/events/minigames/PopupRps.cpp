/*
 * Collects a stake and a hand through two click handlers, and whichever arrives second starts
 * showResult. That draws the opponent's hand, stores result_, locks the buttons and swaps the
 * panels, then waits before payOut and Close. payOut is also reached from onClosed, so played_ and
 * paid_ together decide whether the purse changes. Nothing is deducted when a stake is picked.
 */
#include "src/events/minigames/PopupRps.h"

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/Player.h"
#include "src/core/utils/CommonUtils.h"
#include "src/events/minigames/RunRewards.h"
#include "src/events/minigames/MiniGameArt.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

// A stake of 500 gives 1500 on a win, 1000 on a tie and -50 on a loss; the cast drops any fraction
// of the tenth.
int PopupRps::payoutOf(int result, int stake) {
    if (result == 1) return 3 * stake;
    if (result == 0) return 2 * stake;
    return -static_cast<int>(static_cast<float>(stake) * 0.1f);
}

void PopupRps::setData(std::function<void()> callback) {
    markSetUp();
    setCallBack(std::move(callback));
    if (heroContainer) MiniGameArt::heroFigure(heroContainer->transform(), kOpponentHeroId, MiniGameArt::kFigureSize, "minigames/rps/opponent");
    // Bet buttons, select frames and kStakes share one index order, so rearranging one means
    // rearranging the others.
    for (std::size_t i = 0; i < listButtonBet.size() && i < kStakes.size(); ++i)
        if (engine::Button* button = listButtonBet[i].get())
            MiniGameArt::setCaption(button, CommonUtils::FormatString(
                                                engine::Texts::get(kStakes[i].isCoin ? "minigame.rps.stake.coin"
                                                                                     : "minigame.rps.stake.gem"),
                                                kStakes[i].stake));
}

void PopupRps::onClickButtonBet(int index) {
    if (played_ || index < 0 || index >= static_cast<int>(kStakes.size())) return;
    selectStake(kStakes[static_cast<std::size_t>(index)].stake, index);
}

void PopupRps::selectStake(int stake_, int index) {
    const bool coin = kStakes[static_cast<std::size_t>(index)].isCoin;
    const int balance = coin ? RunRewards::coins() : RunRewards::gems();
    // Only the tenth that a loss costs must be covered: 500 coins can be staked with a balance of
    // 50. A refusal returns before any field changes, so an earlier stake stays selected.
    if (static_cast<float>(stake_) * 0.1f > static_cast<float>(balance)) {
        RunRewards::toast(coin ? "minigame.rps.notEnough.coin" : "minigame.rps.notEnough.gem", kToastSeconds);
        return;
    }
    isCoinStake = coin;
    for (std::size_t i = 0; i < listFrameSelect.size(); ++i)
        if (engine::Image* frame = listFrameSelect[i].get()) frame->gameObject()->setActive(static_cast<int>(i) == index);
    stake = stake_;
    if (playerChoice != RpsChoice::None) showResult();
}

void PopupRps::onClickButtonRps(int index) {
    if (played_ || index < 0 || index > 2) return;
    // None marks a hand not yet chosen, so the button indices 0 to 2 are stored as the values 1 to
    // 3. Until a stake is set, another click simply replaces the hand.
    playerChoice = static_cast<RpsChoice>(index + 1);
    if (stake != 0) showResult();
}

void PopupRps::lockButtons() {
    for (const auto& b : listButtonBet)
        if (b) b->setInteractable(false);
    for (const auto& b : listButtonRps)
        if (b) b->setInteractable(false);
    if (buttonRule) buttonRule->setInteractable(false);
}

void PopupRps::showResult() {
    // Set first, so that further stake or hand clicks return at once.
    played_ = true;
    opponentChoice = static_cast<RpsChoice>(engine::Random::range(1, 4));
    lockButtons();
    result_ = resultOf(playerChoice, opponentChoice);
    // Indexed by resultOf: hand 1 against hand 3 gives (1 - 3 + 3) % 3 = 1, the win text.
    static constexpr const char* kResultKeys[] = {"minigame.rps.tie", "minigame.rps.win", "minigame.rps.loss"};
    if (textResult) textResult->setText(engine::Texts::get(kResultKeys[result_]));
    if (panelPlay) engine::Tweens::doScale(panelPlay->transform(), 0.0f, kPanelSeconds).setLink(gameObject());
    if (panelResult) {
        panelResult->setActive(true);
        panelResult->transform()->setLocalScale({0, 0, 0});
        engine::Tweens::doScale(panelResult->transform(), 1.0f, kPanelSeconds).setLink(gameObject());
    }
    runWait(kPanelSeconds + kResultSeconds, [this] {
        payOut();
        Close();
    });
}

void PopupRps::payOut() {
    // Closing the window before a game was played changes nothing, and the second call, from the
    // wait or from onClosed, stops at paid_.
    if (!played_ || paid_) return;
    paid_ = true;
    const int change = payoutOf(result_, stake);
    if (change > 0) {
        RunRewards::fly(isCoinStake ? TypeReward::Coin : TypeReward::Diamond, change, RunRewards::globalCentre(), {});
        return;
    }
    if (Player* player = RunRewards::player()) {
        if (isCoinStake) player->updateCoin(change, true);
        else player->updateGem(static_cast<float>(change), true);
    }
}

void PopupRps::showRule() {
    if (panelRule) engine::Tweens::doScale(panelRule->transform(), 1.0f, 0.2f).setLink(gameObject());
}

void PopupRps::hideRule() {
    if (panelRule) engine::Tweens::doScale(panelRule->transform(), 0.0f, 0.2f).setLink(gameObject());
}

PopupRps* PopupRps::show(std::function<void()> onComplete) { return openWith<PopupRps>(std::move(onComplete)); }

PopupRps* CanvasGlobal::showPopupRps(std::function<void()> onComplete) { return PopupRps::show(std::move(onComplete)); }

}  // namespace game
