/*
 * Runs a betting round: a symbol is drawn and put on the reels, a click takes the stake and starts
 * them, and a delayed step pays by that symbol. A second delayed step may offer another spin for
 * an ad, which draws and fills again. The result is fixed before the bet, so the reels just
 * display indexResult_. The delays use the run's clock, and the delayed steps check isClosing_
 * before acting.
 */
#include "src/events/wheels/PopupGoldenRoulette.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"
#include "src/events/wheels/LvGoldenRoulette.h"
#include "src/events/wheels/PopupAskMoreRoulette.h"
#include "src/events/wheels/WheelStars.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

void PopupGoldenRoulette::setData(std::function<void()> action) {
    prepared_ = true;
    callback = std::move(action);
    isClosing_ = false;
    resetRemaining();
    buildBets();
    // The draw has to come before fillReels(), which copies indexResult_ into the pay cells.
    indexResult_ = getRandomResult();
    fillReels();
}

void PopupGoldenRoulette::Open() {
    Popup::Open();
    // Opened by name from a tile, without setData: the opener hears the close through its listener.
    if (!prepared_) setData({});
}

void PopupGoldenRoulette::onPopupAction(PopupAction action) {
    // Set as closing begins, so a pay-out, offer or ad reward that arrives during the closing does
    // nothing.
    if (action == PopupAction::PreClose) isClosing_ = true;
    // The exchange empties callback before the call, so a repeated Closed cannot run it twice.
    if (action == PopupAction::Closed && callback) std::exchange(callback, nullptr)();
}

int PopupGoldenRoulette::coins() {
    Player* player = WheelStars::runPlayer();
    // Without a run player the balance counts as 0, which disables all bets.
    return player ? player->currencyCoinInt() : 0;
}

void PopupGoldenRoulette::resetRemaining() {
    countRemain_ = 1;
    if (engine::Text* text = textRemaining.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("wheels.roulette.remaining"), countRemain_));
}

void PopupGoldenRoulette::decreaseRemaining() {
    countRemain_ -= 1;
    if (engine::Text* text = textRemaining.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("wheels.roulette.remaining"), countRemain_));
}

void PopupGoldenRoulette::buildBets() {
    listBet_.clear();
    for (std::size_t i = 0; i < listButtonText.size(); ++i) {
        // Bets rise by 200 per button: 200, 400, 600 and so on.
        const int bet = kBetStep * static_cast<int>(i + 1);
        listBet_.push_back(bet);
        if (ButtonText* button = listButtonText[i].get()) {
            button->setText(std::to_string(bet));
            // The balance must exceed the bet: with 400 coins the 200 button is open and the 400
            // button is not. onClick() applies the same rule.
            button->setInteractable(bet < coins());
        }
    }
}

void PopupGoldenRoulette::fillReels() {
    for (const engine::Ref<LvGoldenRoulette>& reel : listlvGoldenRoulette)
        if (LvGoldenRoulette* r = reel.get()) r->setData(this, indexResult_, LvGoldenRoulette::MAX_LENGTH);
}

int PopupGoldenRoulette::getRandomResult() const {
    const int count = static_cast<int>(goldenRouletteSprites.size());
    // A symbol is an index into the sprite list; without sprites it is 0, the losing one.
    return count > 0 ? engine::Random::range(0, count) : 0;
}

int PopupGoldenRoulette::payOut(int symbol, int bet) {
    if (symbol <= 0) return 0;
    // The stake was already taken, so a bet of 400 returns 800 on symbol 1, a gain of 400, and
    // 1200 on later symbols, a gain of 800.
    return symbol == 1 ? 2 * bet : 3 * bet;
}

void PopupGoldenRoulette::setBetButtonsInteractable(bool interactable) {
    // The balance is read again here, since stakes and winnings change it after buildBets().
    for (std::size_t i = 0; i < listButtonText.size(); ++i)
        if (ButtonText* button = listButtonText[i].get())
            button->setInteractable(interactable && i < listBet_.size() && listBet_[i] < coins());
}

void PopupGoldenRoulette::onClick(int index) {
    // countRemain_ drops to 0 with the first accepted click, so a second click cannot stake again
    // before the next reset.
    if (countRemain_ <= 0 || isClosing_ || index < 0 || index >= static_cast<int>(listBet_.size())) return;
    const int bet = listBet_[static_cast<std::size_t>(index)];
    if (bet >= coins()) return;
    if (Player* player = WheelStars::runPlayer()) player->updateCoin(static_cast<float>(-bet), true);
    decreaseRemaining();
    for (const engine::Ref<LvGoldenRoulette>& reel : listlvGoldenRoulette)
        if (LvGoldenRoulette* r = reel.get()) r->playTween();
    setBetButtonsInteractable(false);
    // The last reel's time sets the wait. With 2 seconds of spin the pay-out comes 2.5 seconds
    // after the click; with no reel it comes after 0.5.
    duration_ = 0;
    if (!listlvGoldenRoulette.empty())
        if (LvGoldenRoulette* last = listlvGoldenRoulette.back().get()) duration_ = last->getDuration();
    // The popup may be gone when the delay ends, so the action holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<PopupGoldenRoulette> self(this);
    later(duration_ + kPayOutDelay, [self, index] {
        if (self) self->giveReward(index);
    });
}

void PopupGoldenRoulette::giveReward(int index) {
    if (isClosing_ || index < 0 || index >= static_cast<int>(listBet_.size())) return;
    // Relies on indexResult_ and listBet_ being unchanged since the click; the next draw happens
    // after this step, in resetForNextSpin().
    const int amount = payOut(indexResult_, listBet_[static_cast<std::size_t>(index)]);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (amount == 0) {
        if (canvas) canvas->showToast(engine::Texts::get("wheels.roulette.lost"), kToastSeconds);
    } else if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance(); vfx && partner<GcQuorl>("PopupGoldenRoulette")) {
        vfx->showReward(TypeReward::Coin, amount, {}, {}, {});
    } else if (Player* player = WheelStars::runPlayer()) {
        player->updateCoin(static_cast<float>(amount), true);
    }
    engine::Ref<PopupGoldenRoulette> self(this);
    later(kAskMoreDelay, [self] {
        if (self) self->askMoreSpin();
    });
}

void PopupGoldenRoulette::askMoreSpin() {
    if (isClosing_ || countAskMore_ < 1) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupAskMoreRoulette* ask = canvas ? canvas->showPopup<PopupAskMoreRoulette>() : nullptr;
    if (!ask) return;
    // Counted once the offer is on screen, so a failed showPopup does not use it up.
    countAskMore_ -= 1;
    engine::Ref<PopupGoldenRoulette> self(this);
    ask->setCallBack(
        [self] {
            if (self) self->watchAdForMoreSpin();
        },
        [self] {
            // Declining the extra spin closes the roulette as well.
            if (self) self->Close();
        });
}

void PopupGoldenRoulette::watchAdForMoreSpin() {
    engine::Ref<PopupGoldenRoulette> self(this);
    AdHelper::showRewardedVideoValidated(
        std::string(kAdItemId),
        [self] {
            // The ad can outlast the popup, so both its existence and its closing state are
            // checked when the reward arrives.
            if (self && !self->isClosing_) self->resetForNextSpin();
        },
        {});
}

void PopupGoldenRoulette::resetForNextSpin() {
    resetRemaining();
    setBetButtonsInteractable(true);
    // A fresh symbol is drawn before the refill, which also rewinds the reels to their start.
    indexResult_ = getRandomResult();
    fillReels();
}

void PopupGoldenRoulette::later(float seconds, std::function<void()> action) {
    startRoutine(laterTask(engine::Ref<PopupGoldenRoulette>(this), seconds, std::move(action)));
}

// Static, with parameters taken by value: they live in the coroutine's frame, so nothing there
// depends on the popup surviving the wait.
engine::Routine PopupGoldenRoulette::laterTask(engine::Ref<PopupGoldenRoulette> self, float seconds, std::function<void()> action) {
    // The run's clock stands while the run is paused.
    GcQuorl* run = partner<GcQuorl>("PopupGoldenRoulette");
    // Without a run there is no clock to wait on, and the action is dropped.
    if (!run) co_return;
    co_await run->wait(seconds);
    if (self && action) action();
}

PopupGoldenRoulette* CanvasGlobal::showPopupGoldenRoulette(std::function<void()> action) {
    PopupGoldenRoulette* popup = showPopup<PopupGoldenRoulette>();
    if (popup) popup->setData(std::move(action));
    return popup;
}

}  // namespace game
