/*
 * Runs a dice race along a track: a roll walks the hero token tile by tile, and the tile where it
 * stops decides the outcome. Setup fills the track; a roll then sets isBusy, throws the die and,
 * after a wait on the run's clock, passes the face to hop, which goes on one step at a time.
 * Outcomes clear isBusy themselves or hand release() to a reward flight or child popup. The walk's
 * delayed steps compare their saved walk_ with the current one, so closing the popup ends the
 * chain.
 */
#include "src/events/minigames/PopupRacingDice.h"

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/Player.h"
#include "src/board/run/GameHelper.h"
#include "src/core/device/UiWidthScaler.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/ListUtils.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/minigames/MiniGameArt.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupBlackMarketRacingDice.h"
#include "src/events/minigames/PopupRps.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "src/events/minigames/RunRewards.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupRacingDice::setData(std::function<void()> callBack) {
    markSetUp();
    setCallBack(std::move(callBack));
    rollsLeft = kFreeRolls;
    initUI();
    refreshRolls();
    if (textPrice) textPrice->setText(std::to_string(kRollPrice));
}

void PopupRacingDice::initUI() {
    for (const auto& tile : listTile)
        if (tile) tile->setEmptyTile(true);
    // The Slot is set before the placements, which draw from the tiles still empty; whatever they
    // leave becomes None.
    if (!listTile.empty() && listTile.back()) listTile.back()->setData(RacingDiceTileType::Slot);
    // The counts in kPlacements add up to 19, so with the start tile and the Slot a track needs 21
    // tiles to hold them all.
    for (const Placement& p : kPlacements) placeTileEvents(p.kind, p.count);
    for (const auto& tile : listTile)
        if (tile && tile->isEmptyTile()) tile->setData(RacingDiceTileType::None);
    if (heroContainer) {
        Player* player = RunRewards::player();
        const bool anyone = player && !player->listHero.empty();
        const int hero = anyone ? player->listHero[static_cast<std::size_t>(
                                      engine::Random::range(0, static_cast<int>(player->listHero.size())))]->id()
                                : 0;
        MiniGameArt::heroFigure(heroContainer.get(), hero, 130);
    }
    moveToken(0);
}

// Gives the kind to random empty tiles. The list is rebuilt before each pick so that a tile just
// taken drops out, and it starts at index 1 to keep events off the start tile.
void PopupRacingDice::placeTileEvents(RacingDiceTileType kind, int count) {
    for (int n = 0; n < count; ++n) {
        std::vector<ILvTileRacingDice*> free;
        for (std::size_t i = 1; i < listTile.size(); ++i)
            if (listTile[i] && listTile[i]->isEmptyTile()) free.push_back(listTile[i].get());
        if (ILvTileRacingDice* tile = ListUtils::sampleOne(free)) tile->setData(kind);
    }
}

void PopupRacingDice::refreshRolls() {
    if (textAmountRollLeft)
        textAmountRollLeft->setText(CommonUtils::FormatString(engine::Texts::get("minigame.racing.rollsLeft"), rollsLeft));
}

// A roll needs an open popup, a roll left, no pending outcome and a token short of the last tile.
// It is used up before the throw, so the counter drops while the die is still in the air.
void PopupRacingDice::onClickButtonRollDice() {
    if (isClosing()) return;
    if (rollsLeft < 1) {
        RunRewards::toast("minigame.racing.noRolls", 2);
        return;
    }
    if (isBusy || heroTileIndex > lastIndex() - 1) return;
    isBusy = true;
    // The range leaves out its upper end, so this draws 1 to 6. A forced face serves one roll and
    // is then cleared.
    lastRoll = forcedRoll > 0 ? forcedRoll : engine::Random::range(1, 7);
    forcedRoll = 0;
    --rollsLeft;
    refreshRolls();
    rollDiceVisual();
    // The outcome waits on the run's clock, as every step of the walk does, so a paused run holds it too.
    const int walk = walk_;
    runWait(kDiceSeconds, [this, walk] {
        if (walk == walk_) onRollDiceComplete();
    });
}

void PopupRacingDice::start() {
    if (engine::Image* die = dice.get()) {
        diceStart_ = die->transform()->localPosition();
        diceStartScale_ = die->transform()->localScale();
    }
    MiniGamePopup::start();
}

void PopupRacingDice::rollDiceVisual() {
    engine::Image* die = dice.get();
    if (!die) return;
    // An earlier throw is stopped and the die put back at rest first, or two sequences would drive
    // it and the new one would start from a mid-air pose.
    diceSequence.kill();
    stopRoutine(diceFrames_);
    engine::Transform* t = die->transform();
    t->setLocalPosition(diceStart_);
    t->setLocalScale(diceStartScale_);
    // Dividing by the speed keeps the throw in step with the run: at speed 2 the rise takes 0.2 s
    // and the fall 0.25 s, half of kDiceSeconds together.
    const float speed = GameHelper::getTimeScaleMathf();
    const float top = kDiceRiseHeight * UiWidthScaler::WidthScaleAll();
    diceFrames_ = startRoutine(showRollingFrames(engine::Ref<PopupRacingDice>(this), lastRoll));
    diceSequence = engine::Tweens::sequence()
                       .append(engine::Tweens::doLocalMoveY(t, top, kDiceRiseSeconds / speed).setEase(engine::Ease::OutQuad))
                       .join(engine::Tweens::doScale(t, diceStartScale_ * kDiceRiseScale, kDiceRiseSeconds / speed)
                                 .setEase(engine::Ease::OutQuad))
                       .append(engine::Tweens::doLocalMoveY(t, diceStart_.y, kDiceFallSeconds / speed)
                                   .setEase(engine::Ease::OutBounce))
                       .join(engine::Tweens::doScale(t, diceStartScale_, kDiceFallSeconds / speed).setEase(engine::Ease::OutBounce))
                       .setLink(gameObject());
}

// The rolling frames in turn, then the face rolled.
engine::Routine PopupRacingDice::showRollingFrames(engine::Ref<PopupRacingDice> self, int face) {
    const double frame = kRollingFrameSeconds / GameHelper::getTimeScaleMathf();
    for (std::size_t i = 0;; ++i) {
        // The popup may be gone after a wait, so it is looked up again on each pass.
        PopupRacingDice* popup = self.get();
        if (!popup || !popup->dice || i >= popup->listImageRollingDice.size()) break;
        popup->dice->setSprite(popup->listImageRollingDice[i]);
        co_await engine::seconds(frame);
    }
    PopupRacingDice* popup = self.get();
    // A face without a picture leaves the last rolling frame showing.
    if (popup && popup->dice && face >= 1 && face <= static_cast<int>(popup->listImageDiceAmount.size()))
        popup->dice->setSprite(popup->listImageDiceAmount[static_cast<std::size_t>(face - 1)]);
}

// In a hole, a roll of 4 or more frees the token, and so does the third try whatever it shows. The
// freeing roll is also walked: rolls of 2, 1 and 3 take holeTurnsLeft to 2, 1 and 0, and the token
// then moves three tiles. A failed try only clears isBusy for the next roll.
void PopupRacingDice::onRollDiceComplete() {
    if (isInHole) {
        --holeTurnsLeft;
        if (lastRoll >= 4 || holeTurnsLeft <= 0) {
            holeTurnsLeft = kHoleTurns;
            isInHole = false;
        } else {
            isBusy = false;
            return;
        }
    }
    jumpHeroByQueue(lastRoll);
}

void PopupRacingDice::jumpHeroByQueue(int steps) { hop(steps, walk_); }

// Moves the token one tile, waits, then ends the walk or goes on with one step fewer. stepsLeft
// includes the hop being made: a roll of 2 from tile 4 reaches 5 with stepsLeft 2, then 6 with
// stepsLeft 1, where the outcome is applied.
void PopupRacingDice::hop(int stepsLeft, int walk) {
    if (walk != walk_ || stepsLeft <= 0) return;
    ++heroTileIndex;
    // The track turns back at these tiles, and the token turns with it.
    if (heroContainer && (heroTileIndex == 6 || heroTileIndex == 15))
        heroContainer->setLocalScale({heroTileIndex == 6 ? -1.0f : 1.0f, 1, 1});
    moveToken(heroTileIndex);
    runWait(kHopSeconds, [this, stepsLeft, walk] {
        if (walk != walk_) return;
        // The index stays inside listTile because rolls are refused on the last tile and a walk
        // ends there.
        ILvTileRacingDice* tile = listTile[static_cast<std::size_t>(heroTileIndex)].get();
        const RacingDiceTileType kind = tile ? tile->tileEvent() : RacingDiceTileType::None;
        // The last tile ends the race even with steps left over. Of the tiles passed on the way
        // only BlackMarket acts: the walk stops until its shop calls back, then continues with the
        // remaining steps.
        if (heroTileIndex >= lastIndex()) handlingReachedTileSlot();
        else if (stepsLeft == 1) handlingReachedTile(kind);
        else if (kind == RacingDiceTileType::BlackMarket) {
            engine::Ref<PopupRacingDice> self(this);
            openChild(PopupBlackMarketRacingDice::show(
                [self, stepsLeft, walk] {
                    if (PopupRacingDice* p = self.get()) p->hop(stepsLeft - 1, walk);
                },
                3));
        } else {
            hop(stepsLeft - 1, walk);
        }
    });
}

// Builds the callback that ends a turn. It keeps a Ref and the current walk, so a call that comes
// after the popup is gone or closing changes nothing.
std::function<void()> PopupRacingDice::release() {
    engine::Ref<PopupRacingDice> self(this);
    const int walk = walk_;
    return [self, walk] {
        if (PopupRacingDice* p = self.get(); p && p->walk_ == walk) p->isBusy = false;
    };
}

template <class P>
void PopupRacingDice::openChild(P* popup) {
    if (popup) popup->holdsBoard = false;
}

// Applies the outcome of the tile where the token stopped. Each branch has to get isBusy cleared,
// at once or through release(), or no further roll is possible; only the Slot leaves it set, as
// the race is then over.
void PopupRacingDice::handlingReachedTile(RacingDiceTileType kind) {
    // Rewards grow with the round: for r = 4, ALotOfGold pays 340 * 5 = 1700 coins, ABitOfGold 850
    // coins and Gem 400 diamonds.
    const int r = RunRewards::reachedRound();
    const engine::Vector3 from = RunRewards::globalCentre();
    switch (kind) {
        case RacingDiceTileType::ALotOfGold: RunRewards::fly(TypeReward::Coin, 340 * (r + 1), from, release()); break;
        case RacingDiceTileType::ABitOfGold: RunRewards::fly(TypeReward::Coin, 170 * (r + 1), from, release()); break;
        case RacingDiceTileType::Gem: RunRewards::fly(TypeReward::Diamond, 80 * (r + 1), from, release()); break;
        case RacingDiceTileType::NormalChest: openChild(PopupTreasure1::show(release(), 1, true)); break;
        case RacingDiceTileType::SpecialChest: openChild(PopupTreasure2::show(release(), 1, true)); break;
        case RacingDiceTileType::Knock: handlingReachedTileKnock(); break;
        case RacingDiceTileType::Hole:
            isInHole = true;
            RunRewards::toast("minigame.racing.hole", 3);
            isBusy = false;
            break;
        case RacingDiceTileType::Slot: handlingReachedTileSlot(); break;
        case RacingDiceTileType::BossWorldTicket:
            RunRewards::toast("minigame.racing.ticket", 1.5f);
            OnUpdateTicketFightLeft::trigger(1);
            isBusy = false;
            break;
        case RacingDiceTileType::BlackMarket:
            openChild(PopupBlackMarketRacingDice::show(release(), 3));
            break;
        case RacingDiceTileType::RockPaperScissors:
            if (RunRewards::coins() >= 50 || RunRewards::gems() >= 5) {
                openChild(PopupRps::show(release()));
            } else {
                RunRewards::toast("minigame.racing.cannotStake", 1.5f);
                isBusy = false;
            }
            break;
        case RacingDiceTileType::None: isBusy = false; break;
    }
}

// Throws the token back kKnockBack tiles but not past the start: from 9 to 6, from 2 to 0. After a
// pause the tile it lands on gives its own outcome, and isBusy stays set until then. With one
// Knock tile placed, a knock cannot lead to another.
void PopupRacingDice::handlingReachedTileKnock() {
    if (ILvTileRacingDice* tile = listTile[static_cast<std::size_t>(heroTileIndex)].get()) tile->showAnimationPlay();
    heroTileIndex = std::max(0, heroTileIndex - kKnockBack);
    moveToken(heroTileIndex);
    const int walk = walk_;
    runWait(kKnockSeconds, [this, walk] {
        if (walk != walk_) return;
        ILvTileRacingDice* tile = listTile[static_cast<std::size_t>(heroTileIndex)].get();
        handlingReachedTile(tile ? tile->tileEvent() : RacingDiceTileType::None);
    });
}

void PopupRacingDice::handlingReachedTileSlot() {
    isFinished = true;
    Player* player = RunRewards::player();
    if (player) {
        std::vector<std::shared_ptr<RHero>> offers = player->getListHeroStatusAvailable(2, &GameHelper::summonRateHighGrade());
        // The race's cards are always new heroes of star 1.
        for (auto& offer : offers) offer = std::make_shared<RHero>(offer->heroAsset, player, 1);
        // The queued lambda is const, so the cards sit behind a shared pointer, which lets it move
        // them out when the popup is opened.
        auto shared = std::make_shared<std::vector<std::shared_ptr<RHero>>>(std::move(offers));
        MiniGameCanvas::queue([shared]() -> Popup* { return MiniGameCanvas::showPopupClaimCardReward(std::move(*shared), {}); });
    }
    RunRewards::toast("minigame.racing.slot", 1.5f);
}

// Slides the token to 60 units above the tile in the time of one hop. An index off the track or a
// missing tile leaves it where it is.
void PopupRacingDice::moveToken(int index) {
    if (!heroContainer || index < 0 || index > lastIndex() || !listTile[static_cast<std::size_t>(index)]) return;
    auto* tile = listTile[static_cast<std::size_t>(index)]->gameObject()->rectTransform();
    const engine::Vector2 at = tile->anchoredPosition() + engine::Vector2{0, 60};
    engine::Tweens::doAnchorPos(heroContainer.get(), at, kHopSeconds / GameHelper::getTimeScaleMathf()).setLink(gameObject());
}

// Buying is allowed during a walk, since it touches only the gems and rollsLeft and leaves isBusy
// alone.
void PopupRacingDice::onClickButtonBlue() {
    if (isFinished) {
        RunRewards::toast("minigame.racing.over", 1.5f);
        return;
    }
    Player* player = RunRewards::player();
    if (!player || player->currencyDiamondInt() < kRollPrice) return;
    player->updateGem(-kRollPrice, true);
    ++rollsLeft;
    refreshRolls();
}

void PopupRacingDice::onClickButtonBlackMarket() {
    // While a walk runs the shop must not release it.
    openChild(PopupBlackMarketRacingDice::show(isBusy ? std::function<void()>{} : release(), 0));
}

void PopupRacingDice::showRule() {
    if (panelRule) engine::Tweens::doScale(panelRule->transform(), 1.0f, 0.2f).setEase(engine::Ease::OutBack).setLink(gameObject());
}

void PopupRacingDice::hideRule() {
    if (panelRule) engine::Tweens::doScale(panelRule->transform(), 0.0f, 0.2f).setEase(engine::Ease::InBack).setLink(gameObject());
}

void PopupRacingDice::onPopupAction(PopupAction action) {
    if (action == PopupAction::PreClose) {
        for (const auto& b : {buttonBlue, buttonRollDice, buttonRule})
            if (b) b->setInteractable(false);
        // Raising walk_ voids the pending dice, hop and knock waits and the release() callbacks,
        // which all hold the old number.
        ++walk_;
    }
    MiniGamePopup::onPopupAction(action);
}

PopupRacingDice* PopupRacingDice::show(std::function<void()> callback) {
    return openWith<PopupRacingDice>(std::move(callback));
}

PopupRacingDice* CanvasGlobal::showPopupRacingDice(std::function<void()> callback) {
    return PopupRacingDice::show(std::move(callback));
}

}  // namespace game
