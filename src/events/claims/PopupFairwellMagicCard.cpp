/*
 * Lets the player give up a held card for a new one, or refuse the new one. setData builds a card
 * with a release button for each held entry and for the newcomer. A click passes choose, records
 * what is given up in cardReleased_, changes the hand if needed and closes at once. The refund is
 * worked out from cardReleased_ when the Closed action arrives.
 */
#include "src/events/claims/PopupFairwellMagicCard.h"

#include "engine/core/GameObject.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/design/CardAssets.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/claims/RefundFlight.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupFairwellMagicCard::setData(MagicCardBuffEntry newCardStarHolder) {
    cardPurchasing_ = newCardStarHolder;
    // An empty cardReleased_ also means that no choice has been made, so a reused window must
    // clear it to accept clicks again.
    cardReleased_.reset();
    GcQuorl* run = partner<GcQuorl>("PopupFairwellMagicCard");
    player_ = run ? run->player() : nullptr;
    if (layoutSpawnListCurrentMagicCard) TransformExtensions::clearAllChildren(layoutSpawnListCurrentMagicCard);
    if (layoutSpawnPurchasingMagicCard) TransformExtensions::clearAllChildren(layoutSpawnPurchasingMagicCard);
    listButton.clear();
    if (player_)
        for (const MagicCardBuffEntry& held : player_->listCardStarHolder) {
            ILvMagicCard* card = spawnMagicCard(held.magicCardAsset->grade, layoutSpawnListCurrentMagicCard, held, kHeldCardScale);
            engine::Button* button = card ? card->gameObject()->getComponentInChildren<engine::Button>(true) : nullptr;
            const int index = static_cast<int>(listButton.size());
            // Stored even when null, so that each button keeps the index of its entry in the
            // player's hand.
            listButton.push_back(button);
            if (!button) continue;
            engine::Ref<PopupFairwellMagicCard> self(this);
            button->onClick.addListener([self, index] {
                if (PopupFairwellMagicCard* popup = self.get()) popup->onClickButtonRelease(index);
            });
        }
    engine::Behaviour* newcomer = nullptr;
    // An entry without an asset has no grade to read; it gets no card, and so no button to refuse
    // it.
    if (newCardStarHolder.magicCardAsset)
        newcomer = spawnMagicCard(newCardStarHolder.magicCardAsset->grade, layoutSpawnPurchasingMagicCard, newCardStarHolder,
                       kNewcomerCardScale);
    buttonReleasePurchasing = newcomer ? newcomer->gameObject()->getComponentInChildren<engine::Button>(true) : nullptr;
    if (buttonReleasePurchasing) {
        engine::Ref<PopupFairwellMagicCard> self(this);
        buttonReleasePurchasing->onClick.addListener([self] {
            if (PopupFairwellMagicCard* popup = self.get()) popup->onClickButtonReleasePurchasingHero();
        });
    }
}

ILvMagicCard* PopupFairwellMagicCard::spawnMagicCard(Grade, engine::Transform* layout, MagicCardBuffEntry card, float scale) {
    ILvMagicCard* view = ResourcePaths::getMagicCardTemplate().instantiate(layout);
    if (!view) return nullptr;
    view->setData(card, true, true);
    view->gameObject()->transform()->setLocalScale({scale, scale, scale});
    return view;
}

int PopupFairwellMagicCard::refund() const {
    return cardReleased_ && cardReleased_->magicCardAsset ? HeroHelper::getPriceDiamond(cardReleased_->magicCardAsset->grade) : 0;
}

// Disables the buttons but does not record the choice itself. Both callers fill cardReleased_
// straight afterwards, and that is what turns a second call away.
bool PopupFairwellMagicCard::choose() {
    if (cardReleased_ || isClosing() || !cardPurchasing_) return false;
    for (engine::Button* button : listButton)
        if (button) button->setInteractable(false);
    if (buttonReleasePurchasing) buttonReleasePurchasing->setInteractable(false);
    return true;
}

void PopupFairwellMagicCard::onClickButtonRelease(int index) {
    // The index is checked before choose, so a bad one leaves the buttons usable.
    if (!player_ || index < 0 || index >= static_cast<int>(player_->listCardStarHolder.size()) || !choose()) return;
    // Keeps a copy of the entry, because removing it changes the list it came from and refund
    // still needs its grade.
    cardReleased_ = player_->listCardStarHolder[static_cast<std::size_t>(index)];
    // Takes the old card out before the new one goes in, so a full hand has room.
    player_->removeMagicCard(*cardReleased_);
    player_->addMagicCard(*cardPurchasing_);
    Close();
}

void PopupFairwellMagicCard::onClickButtonReleasePurchasingHero() {
    if (!choose()) return;
    // The newcomer itself is what is given up, so its grade sets the refund and the hand stays as
    // it was.
    cardReleased_ = cardPurchasing_;
    Close();
}

void PopupFairwellMagicCard::onPopupAction(PopupAction action) {
    Popup::onPopupAction(action);
    // Closing without a choice passes a refund of 0.
    if (action == PopupAction::Closed) RefundFlight::fly(refund(), player_);
}

PopupFairwellMagicCard* CanvasGlobal::showPopupFairwellMagicCard(MagicCardBuffEntry cardStarHolder) {
    PopupFairwellMagicCard* popup = showPopup<PopupFairwellMagicCard>();
    if (popup) popup->setData(cardStarHolder);
    return popup;
}

}  // namespace game
