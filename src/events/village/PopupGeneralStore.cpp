/*
 * Sells bonus cards in two stages. setData fills the cells and prices, onClickBuy only records the
 * chosen index and closes, and the Closed action takes the coins and announces the card. pending_
 * links the stages, with -1 meaning that nothing was bought.
 */
#include "src/events/village/PopupGeneralStore.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/tables/BonusCardHelper.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/CardAssets.h"
#include "src/events/village/OfferPrice.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
// Null when there is no run; setData then counts zero coins.
Player* runPlayer() {
    GcQuorl* run = partner<GcQuorl>("PopupGeneralStore");
    return run ? run->player() : nullptr;
}
}  // namespace

void PopupGeneralStore::setData(const std::vector<const BonusCardAsset*>& listBonusCardAsset) {
    pending_ = -1;
    Player* player = runPlayer();
    const int coins = player ? player->coin() : 0;
    for (std::size_t i = 0; i < listIlvBonusCard.size(); ++i) {
        // Cells beyond the end of the list get null, which hides them and makes onClickBuy refuse
        // them. With two cards and three cells, cell 2 is hidden.
        const BonusCardAsset* card = i < listBonusCardAsset.size() ? listBonusCardAsset[i] : nullptr;
        listIlvBonusCard[i]->gameObject()->setActive(card != nullptr);
        listIlvBonusCard[i]->setData(card);
        if (i >= listButtonBuy.size()) continue;
        listButtonBuy[i]->setActive(card != nullptr);
        if (!card) continue;
        // The price is looked up by card id, not by grade; OfferPrice only draws it on the button.
        const int price = BonusCardHelper::getPrice(card->cardId);
        OfferPrice::showOnButton(listButtonBuy[i], static_cast<float>(price), isAffordable(price, coins));
    }
}

void PopupGeneralStore::onClickBuy(int index) {
    // A pending index or a running close refuses further taps, so the first accepted choice cannot
    // be replaced.
    if (pending_ >= 0 || isClosing() || index < 0 || index >= static_cast<int>(listIlvBonusCard.size())) return;
    if (index >= static_cast<int>(listButtonBuy.size()) || !listButtonBuy[static_cast<std::size_t>(index)]->interactable()) return;
    if (!listIlvBonusCard[static_cast<std::size_t>(index)]->bonusCardAsset()) return;
    pending_ = index;
    for (ButtonText* button : listButtonBuy) button->setInteractable(false);
    Close();
}

void PopupGeneralStore::onPopupAction(PopupAction action) {
    Popup::onPopupAction(action);
    if (action != PopupAction::Closed) return;
    // Taking the index resets it, so a second Closed action buys nothing. A close without a
    // purchase leaves -1 and ends below.
    const int index = std::exchange(pending_, -1);
    if (index < 0) return;
    // onClickBuy accepted this index only after checking that the cell holds a card.
    const BonusCardAsset* card = listIlvBonusCard[static_cast<std::size_t>(index)]->bonusCardAsset();
    if (Player* player = runPlayer()) player->updateCoin(-BonusCardHelper::getPrice(card->cardId), true);
    OnPurchaseBonusCard::trigger(card, {}, false);
}

PopupGeneralStore* CanvasGlobal::showPopupGeneralStore(std::vector<const BonusCardAsset*> listBonusCardAsset) {
    PopupGeneralStore* popup = showPopup<PopupGeneralStore>();
    if (popup) popup->setData(listBonusCardAsset);
    return popup;
}

}  // namespace game
