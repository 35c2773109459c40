/*
 * Shows a lobby entrance while its package has a purchase count of zero. Enabling subscribes to
 * purchases and sets the visibility; a purchase of the same package then starts a short routine
 * that destroys the root, while events for other packages are ignored.
 */
#include "src/shop/offers/MetaPopupEntranceIapOnce.h"

#include "src/core/events/EventRegister.h"
#include "src/shop/store/IapHelper.h"

namespace game {

void MetaPopupEntranceIapOnce::onEnable() {
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
    updateVisibility();
}

void MetaPopupEntranceIapOnce::onDisable() { EventRegister::StopEventListener<PurchaseSuccessEvent>(this); }

void MetaPopupEntranceIapOnce::updateVisibility() {
    if (root) root->setActive(IapHelper::getPurchasedCount(packageType) == 0);
}

void MetaPopupEntranceIapOnce::OnEvent(PurchaseSuccessEvent event) {
    if (event.packageType == packageType) startRoutine(removeLater(this));
}

engine::Routine MetaPopupEntranceIapOnce::removeLater(MetaPopupEntranceIapOnce* self) {
    co_await engine::seconds(kRemoveDelaySeconds);
    if (self->root) engine::Object::destroy(self->root.get());
}

}  // namespace game
