#include "src/events/minigames/MiniGameCanvas.h"

#include "src/board/player/Player.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/minigames/PopupBlackMarketRacingDice.h"
#include "src/events/minigames/PopupDig.h"
#include "src/events/minigames/PopupRacingDice.h"
#include "src/events/minigames/PopupTowerClimbing.h"
#include "src/events/minigames/RunRewards.h"
#include "src/events/minigames/PopupRescue.h"
#include "src/events/minigames/PopupRps.h"
#include "src/events/minigames/PopupStatueOfFortune.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

namespace {
template <class T>
T* open() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    return canvas ? canvas->showPopup<T>() : nullptr;
}
}  // namespace

PopupTreasure1* MiniGameCanvas::showPopupTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    PopupTreasure1* popup = open<PopupTreasure1>();
    if (popup) popup->setData(std::move(onComplete), multiplier, isCanvasGlobal);
    else if (onComplete) onComplete();
    return popup;
}

PopupTreasure2* MiniGameCanvas::showPopupTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    PopupTreasure2* popup = open<PopupTreasure2>();
    if (popup) popup->setData(std::move(onComplete), multiplier, isCanvasGlobal);
    else if (onComplete) onComplete();
    return popup;
}

PopupDig* MiniGameCanvas::showPopupDig() {
    PopupDig* popup = open<PopupDig>();
    if (popup) popup->setData();
    return popup;
}

PopupStatueOfFortune* MiniGameCanvas::showPopupStatueFortune(std::function<void()> action) {
    PopupStatueOfFortune* popup = open<PopupStatueOfFortune>();
    if (popup) popup->setData(std::move(action));
    else if (action) action();
    return popup;
}

PopupRps* MiniGameCanvas::showPopupRps(std::function<void()> onComplete) {
    PopupRps* popup = open<PopupRps>();
    if (popup) popup->setData(std::move(onComplete));
    else if (onComplete) onComplete();
    return popup;
}

PopupRescue* MiniGameCanvas::showPopupRescue(std::function<void()> callback) {
    PopupRescue* popup = open<PopupRescue>();
    if (popup) popup->setData(std::move(callback));
    else if (callback) callback();
    return popup;
}

PopupTowerClimbing* MiniGameCanvas::showPopupTowerClimbing() {
    PopupTowerClimbing* popup = open<PopupTowerClimbing>();
    if (popup) popup->setData();
    return popup;
}

PopupClaimCardReward* MiniGameCanvas::showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero,
                                                               std::function<void()> action) {
    // Without the window the run must still go on.
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupClaimCardReward* popup = canvas ? canvas->showPopupClaimCardReward(std::move(listHero), {}, action) : nullptr;
    if (!popup && action) action();
    return popup;
}

void MiniGameCanvas::queueClaimHeroCard(int count, const WeightedRandomizer<Grade>* rates, std::function<void()> onComplete) {
    queue([count, rates, onComplete = std::move(onComplete)]() -> Popup* {
        Player* player = RunRewards::player();
        if (!player) {
            if (onComplete) onComplete();
            return nullptr;
        }
        return showPopupClaimCardReward(player->getListHeroStatusAvailable(count, rates), onComplete);
    });
}

PopupRacingDice* MiniGameCanvas::showPopupRacingDice(std::function<void()> callback) {
    PopupRacingDice* popup = open<PopupRacingDice>();
    if (popup) popup->setData(std::move(callback));
    else if (callback) callback();
    return popup;
}

PopupBlackMarketRacingDice* MiniGameCanvas::showPopupBlackMarketRacingDice(std::function<void()> onComplete,
                                                                           int spawnAmount) {
    PopupBlackMarketRacingDice* popup = open<PopupBlackMarketRacingDice>();
    if (popup) popup->setData(std::move(onComplete), spawnAmount);
    else if (onComplete) onComplete();
    return popup;
}

void MiniGameCanvas::queue(std::function<Popup*()> popupRunner) {
    if (MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance()) q->addPopupToQueue(std::move(popupRunner), false);
    else popupRunner();
}

void MiniGameCanvas::queueTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    queue([onComplete = std::move(onComplete), multiplier, isCanvasGlobal]() -> Popup* {
        return showPopupTreasure1(onComplete, multiplier, isCanvasGlobal);
    });
}

void MiniGameCanvas::queueTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    queue([onComplete = std::move(onComplete), multiplier, isCanvasGlobal]() -> Popup* {
        return showPopupTreasure2(onComplete, multiplier, isCanvasGlobal);
    });
}

}  // namespace game
