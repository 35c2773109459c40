/*
 * Runs the sequence common to the card shops, while derived classes supply the cards, the purchase
 * and the rule for what is affordable. beginOffer resets the state, presentCards hides the buttons
 * and waits, flipCards opens the cards, and showPrices enables buying. pending_ carries the
 * accepted index from the tap to the Closed action, where it is spent.
 */
#include "src/events/village/CardOfferPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/registries/Partner.h"
#include "src/events/village/OfferPrice.h"

namespace game {

void CardOfferPopup::Open() {
    // Cleared before the base opens, so a flag left from an earlier opening cannot keep PreOpen
    // from drawing offers.
    isSetUp_ = false;
    Popup::Open();
}

void CardOfferPopup::beginOffer(std::function<void()> callback) {
    isSetUp_ = true;
    pending_ = -1;
    callback_ = std::move(callback);
    prices_.clear();
}

void CardOfferPopup::presentCards() {
    for (ButtonText* button : listButtonBuy) {
        button->setActive(false);
        button->setInteractable(false);
    }
    if (buttonBuyContainer) buttonBuyContainer->setAlpha(0);
    engine::Ref<CardOfferPopup> self(this);
    ComponentExtensions::invokeDelayed(this, kFlipDelay, [self] {
        if (CardOfferPopup* popup = self.get()) popup->flipCards();
    });
}

void CardOfferPopup::flipCards() {
    const std::size_t count = cardCount();
    // Without cards there is no last card to report back, so the prices are shown directly.
    if (count == 0) {
        showPrices();
        return;
    }
    engine::Ref<CardOfferPopup> self(this);
    for (std::size_t i = 0; i < count; ++i) {
        std::function<void()> onOpened;
        // Only the last card carries the callback, so showPrices runs once rather than once per
        // card.
        if (i + 1 == count)
            onOpened = [self] {
                if (CardOfferPopup* popup = self.get()) popup->showPrices();
            };
        openCard(i, std::move(onOpened));
    }
}

void CardOfferPopup::showPrices() {
    GcQuorl* run = partner<GcQuorl>("CardOfferPopup");
    Player* player = run ? run->player() : nullptr;
    const int coins = player ? player->coin() : 0;
    prices_.clear();
    const std::size_t count = cardCount();
    for (std::size_t i = 0; i < listButtonBuy.size() && i < count; ++i) {
        const float price = OfferPrice::getPrice(offerGrade(i));
        prices_.push_back(price);
        listButtonBuy[i]->setActive(true);
        // A price shown after a purchase was accepted or during a close leaves its button locked,
        // even when the coins suffice.
        OfferPrice::showOnButton(listButtonBuy[i], price, pending_ < 0 && !isClosing() && canAfford(price, coins));
    }
    if (buttonBuyContainer) engine::Tweens::doFade(buttonBuyContainer, 1, kPriceFadeSeconds).setLink(gameObject());
}

// prices_ stays empty until showPrices, so earlier taps fail the range check; with three prices,
// indexes 0 to 2 pass. Only pending_ changes here, and closing is left to the caller.
bool CardOfferPopup::acceptPurchase(int index) {
    // The first tap decides; taps after it, or during a close, buy nothing.
    if (pending_ >= 0 || isClosing() || index < 0 || index >= static_cast<int>(prices_.size())) return false;
    ButtonText* button = index < static_cast<int>(listButtonBuy.size()) ? listButtonBuy[static_cast<std::size_t>(index)] : nullptr;
    if (!button || !button->interactable()) return false;
    pending_ = index;
    return true;
}

void CardOfferPopup::closeOffer() {
    for (ButtonText* button : listButtonBuy) button->setInteractable(false);
    Close();
}

void CardOfferPopup::onPopupAction(PopupAction action) {
    if (action == PopupAction::PreOpen && !isSetUp_) drawOwnOffers();
    if (action == PopupAction::Closed) {
        // Both members are emptied before their calls, so a new offer begun from inside either one
        // is not overwritten afterwards. The purchase comes before the callback, which therefore
        // runs with the purchase already made.
        if (const int index = std::exchange(pending_, -1); index >= 0) purchase(index);
        if (auto callback = std::exchange(callback_, {})) callback();
    }
    Popup::onPopupAction(action);
}

}  // namespace game
