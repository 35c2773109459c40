#pragma once
// A row priced in a game currency, an ad or nothing: the row charges the price itself and grants the
// package, stackCount times over, through the reward list popup.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/shop/rows/ItemPackage.h"

namespace game {

class ItemPackageNonIap : public ItemPackage {
public:
    static constexpr std::string_view kAdPlacementFormat = "ShopRow_{0}";
    static constexpr std::string_view kRewardDescription = "shop.rewardDescription";
    // The art table's folder of currency pictures, each named after its CurrencyType.
    static constexpr std::string_view kCurrencyIconFolder = "icons/currencies/";

    int stackCount = 1;
    bool overridePricing = false;
    PackagePricing newPricing;
    PackagePricing pricing;
    // Run after each grant (the chest rows refresh on it).
    std::function<void()> onRewardedAction;
    // Beside the price: the picture of the currency it is paid in, hidden for an ad or nothing.
    engine::Ref<engine::Image> iconCurrency;

    void loadData() override;
    void updatePrice() override;

    virtual void onClick();
    // Charges the price; onSuccessCallback runs once it is paid.
    virtual void checkToBuyProduct(std::function<void()> onSuccessCallback);
    virtual void onRewarded();

protected:
    void claim();
    void showCurrency(CurrencyType currency);
};

}  // namespace game
