/*
 * Starts a store purchase on a click and redraws when its success event arrives, listening only
 * while the row is enabled.
 */
#include "src/shop/rows/ItemPackageIap.h"

#include "src/core/events/EventRegister.h"
#include "src/shop/store/IapHelper.h"

namespace game {

void ItemPackageIap::onEnable() { EventRegister::StartEventListener<PurchaseSuccessEvent>(this); }

void ItemPackageIap::onDisable() { EventRegister::StopEventListener<PurchaseSuccessEvent>(this); }

void ItemPackageIap::OnEvent(PurchaseSuccessEvent event) {
    // The event also comes for other packages' purchases, so the type is compared first.
    if (event.packageType == packageType) onPurchased();
}

void ItemPackageIap::onClickButtonPurchase() {
    loadData();
    if (!packageAsset || !IapHelper::isValidPid(packageAsset->pid())) return;
    IapHelper::buyProduct(packageType);
}

}  // namespace game
