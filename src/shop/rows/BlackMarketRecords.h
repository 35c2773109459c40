#pragma once
// The lobby black market's offers and their stored form. The cache text is
// {"listPackage":[{"rewardType":int,"amount":int,"itemId":int,"priceCurrency":int,"price":int},...]}, members
// in that order.
#include <optional>
#include <string>
#include <vector>

#include "src/data/design/RewardRecords.h"

namespace game {

struct BlackMarketPackageItem {
    int rewardType = 0;
    int amount = 0;
    int itemId = 0;
    int priceCurrency = 0;
    int price = 0;

    BlackMarketPackageItem() = default;
    BlackMarketPackageItem(RewardType rewardType_, int amount_, int itemId_)
        : rewardType(static_cast<int>(rewardType_)), amount(amount_), itemId(itemId_) {}

    // Rolls a ranged amount; the price is left at 0.
    static BlackMarketPackageItem fromPackageItem(const PackageItem& packageItem);
    PackageItem toPackageItem() const { return PackageItem(static_cast<RewardType>(rewardType), amount, itemId); }
    PackagePricing pricing() const { return PackagePricing(static_cast<CurrencyType>(priceCurrency), price, ""); }
    bool operator==(const BlackMarketPackageItem&) const = default;
};

struct BlackMarketPackageCache {
    // A day's offers make a text of a few hundred bytes; a longer stored text is not a cache.
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;

    std::vector<BlackMarketPackageItem> listPackage;

    static BlackMarketPackageCache fromListPackageItem(const std::vector<PackageItem>& listPackageItem);
    std::string toJson() const;
    // Empty for a text that is not a cache, or longer than kMaxTextBytes.
    static std::optional<BlackMarketPackageCache> fromJson(const std::string& text);
};

}  // namespace game
