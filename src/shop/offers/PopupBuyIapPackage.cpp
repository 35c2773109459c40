/*
 * Starts the purchase of one configured package and closes the window when the success event for
 * that package arrives. The tap itself does not close it, and is ignored when the package is not
 * found or its product id is not valid.
 */
#include "src/shop/offers/PopupBuyIapPackage.h"

#include "src/core/events/EventRegister.h"
#include "src/data/design/RewardRecords.h"
#include "src/shop/store/IapHelper.h"

namespace game {

void PopupBuyIapPackage::onEnable() {
    Popup::onEnable();
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
}

void PopupBuyIapPackage::onDisable() {
    EventRegister::StopEventListener<PurchaseSuccessEvent>(this);
    Popup::onDisable();
}

void PopupBuyIapPackage::OnEvent(PurchaseSuccessEvent event) {
    if (event.packageType == packageType) Close();
}

void PopupBuyIapPackage::onClickPurchase() {
    if (const ProductPackageAsset* asset = IapHelper::findPackage(packageType))
        if (IapHelper::isValidPid(asset->pid())) IapHelper::buyProduct(packageType);
}

}  // namespace game
