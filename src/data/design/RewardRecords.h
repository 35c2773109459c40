#pragma once
// Rewards and prices of design data. Reward code changes amounts on a clone, never on the asset's item.
#include <string>
#include <vector>

#include "src/core/components/MinMaxInt.h"
#include "src/data/design/CurrencyType.h"
#include "src/data/keys/Counts.h"
#include "src/core/events/PackageType.h"
#include "src/data/design/RewardType.h"

namespace game {

struct IdAsset {
    int id = 0;
};

struct PackageItem {
    RewardType rewardType = RewardType::Diamond;
    // Draw the amount from rangedAmount instead of taking amount.
    bool randomAmount = false;
    int amount = 0;
    MinMaxInt rangedAmount;
    // The hero, relic, skin or stone the reward refers to.
    int itemId = 0;

    PackageItem() = default;
    PackageItem(RewardType rewardType_, int amount_, int itemId_) : rewardType(rewardType_), amount(amount_), itemId(itemId_) {}

    PackageItem clone() const { return *this; }
    void addAmount(int more) { amount = addClamped(amount, more); }
    bool operator==(const PackageItem&) const = default;
};

struct ListPackageItem {
    std::vector<PackageItem> listPackage;
};

struct PackagePricing {
    CurrencyType priceCurrency = CurrencyType::Free;
    // The store product id of a real-money price.
    std::string pid;
    int price = 0;

    PackagePricing() = default;
    PackagePricing(CurrencyType priceCurrency_, int price_, std::string pid_)
        : priceCurrency(priceCurrency_), pid(std::move(pid_)), price(price_) {}

    bool isPricingIap() const { return priceCurrency == CurrencyType::Iap; }
};

struct ListPackageItemAsset {
    std::vector<PackageItem> listPackage;
};

// The rewards of a package paid out day by day, one entry per day.
struct ListDailyPackageItem {
    std::vector<ListPackageItemAsset> listDay;
};

struct ProductPackageAsset {
    PackageType packageType = PackageType::None;
    PackagePricing packagePricing;
    std::vector<PackageItem> listPackage;

    const std::string& pid() const { return packagePricing.pid; }
};

struct PPA_DailyReward : ProductPackageAsset {
    ListDailyPackageItem listDailyPackage;
};

// One pass step: the free track's reward and the paid track's.
struct PairPackageItemAsset {
    PackageItem pack1;
    PackageItem pack2;
};

struct DailyShopAsset {
    // Purchases allowed per day.
    int stepLimit = 0;
    ProductPackageAsset productPackageAsset;
};

}  // namespace game
