#include "src/shop/offers/PopupPurchaseItem.h"

#include "engine/core/GameObject.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void PopupPurchaseItem::setData(const PackageItem& item, const PackagePricing& price) {
    packageItem = item;
    pricing = price;
    if (itemResourceContainer) {
        // A reused window shows only the item it was last given.
        for (int i = itemResourceContainer->childCount() - 1; i >= 0; --i)
            engine::Object::destroy(itemResourceContainer->getChild(i)->gameObject());
        if (ItemResource* icon = ResourcePaths::getTemplateItemResource(item.rewardType).instantiate(itemResourceContainer.get())) {
            icon->setData(item);
            if (item.amount <= 1) icon->hideTextAmount();
        }
    }
    if (buttonPrice) buttonPrice->setupPrice(pricing);
}

void PopupPurchaseItem::onClickButtonPurchase() {
    // A tap while the window closes would pay a second time for the same item.
    if (isClosing()) return;
    engine::Ref<PopupPurchaseItem> self(this);
    // What was paid for is granted even when the window is gone by the time an ad ends.
    ProductPackageHelper::buyWithPricingNonIap(pricing, {packageItem}, [self] {
        if (PopupPurchaseItem* popup = self.get(); popup && !popup->isClosing()) popup->Close();
    });
}

PopupPurchaseItem* CanvasGlobal::showPopupPurchaseItem(const PackageItem& packageItem, const PackagePricing& pricing) {
    PopupPurchaseItem* popup = showPopup<PopupPurchaseItem>();
    if (popup) popup->setData(packageItem, pricing);
    return popup;
}

}  // namespace game
