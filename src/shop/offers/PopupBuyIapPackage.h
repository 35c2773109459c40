#pragma once
// A window selling one store product (the starter pack, the remove-ads pack): it closes once that product
// is bought.
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupBuyIapPackage : public Popup, public IEventListener<PurchaseSuccessEvent> {
public:
    PackageType packageType = PackageType::None;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent event) override;
    void onClickPurchase();
};

}  // namespace game
