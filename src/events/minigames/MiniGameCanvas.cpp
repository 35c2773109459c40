/*
 * Opens reward windows for the mini-games, directly or as steps of the in-run queue. The queue
 * helpers wrap their arguments in a runner that opens the window only when called, and queue
 * either stores that runner or calls it on the spot.
 */
#include "src/events/minigames/MiniGameCanvas.h"

#include "src/board/player/Player.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/minigames/RunRewards.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

PopupClaimCardReward* MiniGameCanvas::showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero,
                                                               std::function<void()> action) {
    // Without the window the run must still go on.
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // The action is passed as a copy, because the next line still needs it when no window opens.
    PopupClaimCardReward* popup = canvas ? canvas->showPopupClaimCardReward(std::move(listHero), {}, action) : nullptr;
    if (!popup && action) action();
    return popup;
}

// The rates pointer is captured as it is, so the table must still exist when the step's turn
// comes.
void MiniGameCanvas::queueClaimHeroCard(int count, const WeightedRandomizer<Grade>* rates, std::function<void()> onComplete) {
    queue([count, rates, onComplete = std::move(onComplete)]() -> Popup* {
        Player* player = RunRewards::player();
        if (!player) {
            // With no player there is nothing to claim, but completion is still reported so the
            // caller does not wait forever.
            if (onComplete) onComplete();
            return nullptr;
        }
        return showPopupClaimCardReward(player->getListHeroStatusAvailable(count, rates), onComplete);
    });
}

void MiniGameCanvas::queue(std::function<Popup*()> popupRunner) {
    if (MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance()) q->addPopupToQueue(std::move(popupRunner), false);
    else popupRunner();
}

void MiniGameCanvas::queueTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    queue([onComplete = std::move(onComplete), multiplier, isCanvasGlobal]() -> Popup* {
        return PopupTreasure1::show(onComplete, multiplier, isCanvasGlobal);
    });
}

void MiniGameCanvas::queueTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    queue([onComplete = std::move(onComplete), multiplier, isCanvasGlobal]() -> Popup* {
        return PopupTreasure2::show(onComplete, multiplier, isCanvasGlobal);
    });
}

}  // namespace game
