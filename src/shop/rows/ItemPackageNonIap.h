#pragma once
// A row priced in a game currency, an ad or nothing: the row charges the price itself and grants the
// package, stackCount times over, through the reward list popup.
#include <functional>

#include "src/shop/rows/ItemPackage.h"

namespace game {

class ItemPackageNonIap : public ItemPackage {
public:
    static constexpr std::string_view kAdPlacementFormat = "ShopRow_{0}";
    static constexpr std::string_view kRewardDescription = "shop.rewardDescription";

    int stackCount = 1;
    bool overridePricing = false;
    PackagePricing newPricing;
    PackagePricing pricing;
    // Run after each grant (the chest rows refresh on it).
    std::function<void()> onRewardedAction;

    void loadData() override;
    void updatePrice() override;

    virtual void onClick();
    // Charges the price; onSuccessCallback runs once it is paid.
    virtual void checkToBuyProduct(std::function<void()> onSuccessCallback);
    virtual void onRewarded();

protected:
    void claim();
};

}  // namespace game
