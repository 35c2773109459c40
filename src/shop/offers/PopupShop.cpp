/*
 * Shows or hides the shop's two ad-free offers together, from the single ads-free state. That
 * state is read at start and again after either ad-free package is bought while the window is
 * enabled; other purchases are ignored.
 */
#include "src/shop/offers/PopupShop.h"

#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventRegister.h"
#include "src/shop/store/IapHelper.h"

namespace game {

void PopupShop::start() { refreshAdFreeItems(); }

void PopupShop::onEnable() {
    Popup::onEnable();
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
}

void PopupShop::onDisable() {
    EventRegister::StopEventListener<PurchaseSuccessEvent>(this);
    Popup::onDisable();
}

void PopupShop::OnEvent(PurchaseSuccessEvent event) {
    if (event.packageType != PackageType::AdFree && event.packageType != PackageType::AdFreeBundle) return;
    // The granting runs after the event; the ad-free state is read once it has.
    engine::Ref<PopupShop> self(this);
    // Reading the state directly in the event could still find the offers open. The Ref covers a
    // window destroyed before the call runs.
    ComponentExtensions::invokeDelayed(this, 0, [self] {
        if (PopupShop* popup = self.get()) popup->refreshAdFreeItems();
    });
}

void PopupShop::refreshAdFreeItems() {
    const bool offered = !IapHelper::isAdsFree();
    if (itemAdFree) itemAdFree->setActive(offered);
    if (itemAdFreeBundle) itemAdFreeBundle->setActive(offered);
}

}  // namespace game
