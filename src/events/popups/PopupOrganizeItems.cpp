/*
 * Lets the player settle which bonus card to give up when the holes are full. setData lays out the
 * held cards and the incoming one, and either discard button makes the single decision. The
 * outcome runs as the callback given to Close, with everything it needs copied out of the window
 * first.
 */
#include "src/events/popups/PopupOrganizeItems.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/board/map/UiRollingDice.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/CardAssets.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

namespace {
// A null card hides its cell, so an empty hole leaves no stale icon.
void show(engine::Image* cell, const BonusCardAsset* card) {
    if (!cell) return;
    cell->gameObject()->setActive(card != nullptr);
    if (card) cell->setSprite(engine::Resources::load<engine::Sprite>(card->cardIcon));
}

const BonusCardAsset* heldAt(int index) {
    UiInGameHole* bar = UiInGameHole::instance();
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (!bar || index < 0 || index >= static_cast<int>(bar->listHoleItem.size())) return nullptr;
    IlvHoleItem* hole = bar->listHoleItem[static_cast<std::size_t>(index)].get();
    return hole ? hole->bonusCardAsset() : nullptr;
}
}  // namespace

void PopupOrganizeItems::setData(const BonusCardAsset* bonusCardReplace_, std::function<void()> action) {
    this->bonusCardReplace_ = bonusCardReplace_;
    onFinished = std::move(action);
    // Clears the decision of an earlier use, or both buttons would stay dead.
    decided_ = false;
    for (std::size_t i = 0; i < listIlvBonusCard.size(); ++i) {
        const bool last = i + 1 == listIlvBonusCard.size();
        // With four cells, 0 to 2 show holes 0 to 2 and cell 3 shows the incoming card.
        show(listIlvBonusCard[i].get(), last ? bonusCardReplace_ : heldAt(static_cast<int>(i)));
    }
}

void PopupOrganizeItems::onClickDiscard(int index) {
    const BonusCardAsset* held = heldAt(index);
    // An empty or unknown hole leaves the choice open.
    if (decided_ || !held) return;
    decided_ = true;
    const BonusCardAsset* incoming = bonusCardReplace_;
    std::function<void()> finished = onFinished;
    Close([held, incoming, finished] {
        // The held card leaves first, so a hole is free when the incoming card is announced. The
        // finish action travels with that event and isn't called here.
        if (UiInGameHole* bar = UiInGameHole::instance()) bar->removeILv(held);
        OnPurchaseBonusCard::trigger(incoming, finished, true);
    });
}

void PopupOrganizeItems::onClickDiscardReplace() {
    if (decided_) return;
    decided_ = true;
    std::function<void()> finished = onFinished;
    Close([finished] {
        if (finished) finished();
        if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
    });
}

Popup* CanvasGlobal::showPopupOrganizeItems(const BonusCardAsset* bonusCardAsset, std::function<void()> action) {
    PopupOrganizeItems* popup = showPopup<PopupOrganizeItems>();
    if (popup) popup->setData(bonusCardAsset, std::move(action));
    // Without the window the new card is let go, so the event it arrived by still ends.
    else if (action) action();
    return popup;
}

}  // namespace game
