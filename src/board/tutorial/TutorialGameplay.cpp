/*
 * Reacts to board events and to the director's card callbacks, all keyed by card index, so an
 * index changed in one method must be matched in the others. An event counts only while its card
 * is current. For treasure, rescue and minion tiles a step goes into the popup queue, and its
 * completion callback is kept in a hold; a later card about to show calls that callback, and the
 * queue moves on.
 */
#include "src/board/tutorial/TutorialGameplay.h"

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/Partner.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

void TutorialGameplay::onEnable() {
    EventManager::AddListener<StartHeroesClaimedEvent>(this);
    EventManager::AddListener<OnPreShowingTileEvent>(this);
    EventManager::AddListener<MiniBattleVictoryEvent>(this);
    EventManager::AddListener<PopupRescureClosedEvent>(this);
}

// Must mirror onEnable, so that a disabled tutorial is not left registered for an event.
void TutorialGameplay::onDisable() {
    EventManager::RemoveListener<StartHeroesClaimedEvent>(this);
    EventManager::RemoveListener<OnPreShowingTileEvent>(this);
    EventManager::RemoveListener<MiniBattleVictoryEvent>(this);
    EventManager::RemoveListener<PopupRescureClosedEvent>(this);
}

void TutorialGameplay::onDestroy() { releaseAll(); }

void TutorialGameplay::onTutFinished() {
    releaseAll();
    TutorialDirector::onTutFinished();
}

void TutorialGameplay::advanceIfCurrent(int card) {
    // An event that comes at another card is dropped, not remembered: a battle won while card 5 is
    // current changes nothing.
    if (currentTutIndex == card && !isEnding()) advanceOnEvent();
}

void TutorialGameplay::OnEvent(StartHeroesClaimedEvent) { advanceIfCurrent(0); }
void TutorialGameplay::OnEvent(PopupRescureClosedEvent) { advanceIfCurrent(8); }
void TutorialGameplay::OnEvent(MiniBattleVictoryEvent) { advanceIfCurrent(13); }

void TutorialGameplay::OnEvent(OnPreShowingTileEvent e) {
    if (isEnding()) return;
    const int card = currentTutIndex;
    if (card == 3 && e.tileEvent == TileEvent::Treasure1) {
        advanceOnEvent();
        // Queued at card 3, this hold opens when card 5 is about to show; likewise the rescue hold
        // runs from card 6 to 8 and the minion hold from 11 to 13.
        queueHold(&TutorialGameplay::holdQueueForTreasure);
    } else if (card == 6 && e.tileEvent == TileEvent::Rescue) {
        advanceOnEvent();
        queueHold(&TutorialGameplay::holdQueueForRescue);
    } else if (card == 9 && e.tileEvent == TileEvent::Coin) {
        // This branch does not advance the tutorial; it sets the face while card 9 is current, and
        // hiding card 9 then makes a roll.
        fixNextDice(6);
    } else if (card == 11 && e.tileEvent == TileEvent::Minion) {
        advanceOnEvent();
        queueHold(&TutorialGameplay::holdQueueForMinion);
    }
}

void TutorialGameplay::onTutShown(int index) {
    if (index == 1) halveEnemyHealth();
}

void TutorialGameplay::onTutHidden(int index) {
    // Fixing and rolling are often split over two cards: hiding card 1 fixes a 3 and hiding card 2
    // rolls it, and cards 4 and 5 do the same with a 1.
    switch (index) {
        case 1: fixNextDice(3); break;
        case 2:
        case 5:
        case 9: rollDice(); break;
        case 4: fixNextDice(1); break;
        case 7: fixNextDice(3); break;
        case 10:
            // The face has to be fixed before the roll that uses it.
            fixNextDice(6);
            rollDice();
            break;
        default: break;
    }
}

// A hold goes when the card after the one that ends it is on its way: a window that closes at once then
// already finds that card current, and its event is not lost.
void TutorialGameplay::onTutWillShow(int index) {
    if (index == 5) release(treasure_);
    if (index == 8) release(rescue_);
    if (index == 13) release(minion_);
}

void TutorialGameplay::hold(Hold& h, ActionRunner::OnComplete onComplete) {
    // The card has already gone, so the callback is passed on at once; storing it would leave the
    // queue waiting for a release that has already happened.
    if (h.released) {
        if (onComplete) onComplete();
        return;
    }
    this->*h.resume = std::move(onComplete);
}

void TutorialGameplay::release(Hold& h) {
    h.released = true;
    // The callback is taken out and the member cleared before the call, so it runs at most once
    // even if it leads back here or releaseAll follows. The flag stays set, so a hold never closes
    // again.
    ActionRunner::OnComplete resume = std::move(this->*h.resume);
    this->*h.resume = nullptr;
    if (resume) resume();
}

void TutorialGameplay::releaseAll() {
    release(treasure_);
    release(rescue_);
    release(minion_);
}

void TutorialGameplay::queueHold(void (TutorialGameplay::*holdFor)(ActionRunner::OnComplete)) {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (!queue) return;
    // The queue may reach this step after the tutorial is gone; the reference then yields null and
    // the step completes itself, so the queue is not stuck.
    engine::Ref<TutorialGameplay> self(this);
    queue->addRunnerToQueue(std::make_shared<ActionRunner>([self, holdFor](ActionRunner::OnComplete done) {
        if (TutorialGameplay* tutorial = self.get()) (tutorial->*holdFor)(std::move(done));
        else if (done) done();
    }));
}

void TutorialGameplay::fixNextDice(int face) {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->setDiceResultManually(face);
}

// As a press of the die: only while it takes presses. A die that is off (a walk or window still running)
// keeps the fixed face for the player's own roll instead of starting a second walk.
void TutorialGameplay::rollDice() {
    if (UiRollingDice* dice = UiRollingDice::instance(); dice && dice->isActive()) dice->onClickRoll();
}

void TutorialGameplay::halveEnemyHealth() {
    GcQuorl* run = partner<GcQuorl>("TutorialGameplay");
    Player* player = run ? run->player() : nullptr;
    if (!player) return;
    BuffHolder buff;
    // The value is a percentage change: -0.5 takes an enemy of 200 health to 100. It is stacked on
    // the player's buffs, so a second call would add another reduction.
    buff.update(BuffTarget{EntityType::Enemy, StatType::Hp, Grade::None}, kEnemyHpPercent, true);
    player->playerBuff().stack(buff);
}

}  // namespace game
