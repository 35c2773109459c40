#pragma once
// A relic chest row priced in relic chest keys: the keys held against the price, and a red dot while a
// key is held.
#include "src/shop/rows/ItemPackageNonIap.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class ItemPackageNonIapArtifact : public ItemPackageNonIap, public INotificationSource {
public:
    static constexpr const char* kKeyPriceFormat = "shop.relicKeyPrice";

    int keysOwned() const;

    void onEnable() override;
    void updatePrice() override;
    void onRewarded() override;

    void refreshNotification() override {}
    bool hasNotification() const override { return keysOwned() > 0; }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
