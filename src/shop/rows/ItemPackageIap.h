#pragma once
// A row of a store product: the click starts the store purchase; the package is granted by the purchase
// granting, and the row refreshes on its own package's purchase event.
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/shop/rows/ItemPackage.h"

namespace game {

class ItemPackageIap : public ItemPackage, public IEventListener<PurchaseSuccessEvent> {
public:
    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent event) override;

    virtual void onClickButtonPurchase();

protected:
    virtual void onPurchased() { updateUi(); }
};

}  // namespace game
