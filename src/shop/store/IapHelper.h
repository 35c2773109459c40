#pragma once
// Store purchases and what has been bought. So far: the purchasing good, the package a purchase in
// progress is for, as the preference store keeps it.
#include <string_view>

#include "src/shop/store/PurchasingGoodCache.h"

namespace game {

class IapHelper {
public:
    static constexpr std::string_view kPurchasingGoodKey = "IapHelper_PurchasingGood";
    static constexpr std::string_view kNoAdsKey = "IapHelper_NoAds";

    IapHelper() = delete;

    // Unpacked from the stored value; package type None when nothing was stored.
    static PurchasingGoodCache getCachedPurchasingGood();

    // The saved no-ads flag; once set it stays.
    static bool checkIsPurchasedNoAds();
    static void setPurchasedAdFree();
    static bool isAdsFree() { return checkIsPurchasedNoAds(); }
};

}  // namespace game
