#pragma once
// Store purchases and what has been bought: package type to product id, the purchasing good (the
// package a purchase is for, saved before the payment starts and never cleared), the no-ads flag,
// purchase counts and days per package, one-time and subscription flags per product id, price labels.
// Every write is saved at once.
//
// Paid orders. A consumable order the store reports as paid is handed, once verified, to the one
// granting call. The order stays unconsumed at the store, and recorded here as paid, until that call
// reports success; then it is recorded as granted and only then consumed. A report seen again (a
// duplicate, a restart before consumption) finds the order granted and only consumes it, so an order is
// granted once and never lost. PurchaseSuccessEvent follows a successful grant as a notice; its
// listeners must not grant again. Without a granting call an order waits, recorded and unconsumed: it is
// granted as soon as a granting call is set again, or at the store's next report of it (a later start).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "src/core/events/PackageType.h"
#include "src/shop/store/PurchasingGoodCache.h"

namespace game {

struct ProductPackageAsset;

// A store order reported paid, for a package of the design data.
struct PaidOrder {
    std::int64_t gameOrderId = 0;
    std::string pid;
    PackageType packageType = PackageType::None;
};

// Raised (DataEvents) when a paid order could not be granted yet and waits for the next report.
struct PaidOrderWaiting {
    PaidOrder order;
};

enum class PaidOrderState : int { Unknown = 0, Paid = 1, Granted = 2 };

class IapHelper {
public:
    // Saved keys; part of the save format.
    static constexpr std::string_view kPurchasingGoodKey = "IapHelper_PurchasingGood";
    static constexpr std::string_view kNoAdsKey = "IapHelper_PurchasedNoAds";
    static constexpr std::string_view kPurchasedCountPrefix = "IapHelper_PurchasedCount_";
    static constexpr std::string_view kLastDayPrefix = "IapHelper_LastDayPurchased_";
    static constexpr std::string_view kOneTimePrefix = "IapHelper_OneTime_";
    static constexpr std::string_view kSubscriptionPrefix = "IapHelper_Subscription_";
    static constexpr std::string_view kOrderPrefix = "IapHelper_Order_";
    // Text keys of the price labels.
    static constexpr const char* kNoPriceText = "store.noPrice";
    static constexpr const char* kFallbackPriceText = "store.fallbackPrice";
    // The membership whose holders see no ads.
    static constexpr std::string_view kAdFreeMembership = "Premium";

    using GrantingCall = std::function<bool(const PaidOrder&)>;

    IapHelper() = delete;

    static void init();
    static bool isAdsFree();
    static bool isPurchasedNoAds();
    static bool checkIsPurchasedNoAds();
    static void setPurchasedAdFree();

    static std::string getFormattedLocalizedPrice(PackageType packageType);
    static bool isValidPid(const std::optional<std::string>& pid) { return pid && !pid->empty(); }
    static void buyProduct(PackageType packageType);
    static void buyProduct(PurchasingGoodCache goodCache);

    static void cachePurchasingGood(PackageType packageType) { cachePurchasingGood(PurchasingGoodCache(packageType, 0, 0)); }
    static void cachePurchasingGood(PurchasingGoodCache goodCache);
    // Unpacked from the stored value; package type None when nothing was stored.
    static PurchasingGoodCache getCachedPurchasingGood();

    static int getPurchasedCount(PackageType packageType);
    static int increasePurchasedCount(PackageType packageType);
    static bool isPurchasedStarterPack() { return getPurchasedCount(PackageType::StarterPack) > 0; }
    static void setLastDayPurchasedPackage(int day, PackageType packageType);
    static int getLastDayPurchasedPackage(PackageType packageType);

    static bool isOneTimeProduct(const std::string& pid);
    static bool isSubscriptionProduct(const std::string& pid);
    static void setPurchasedOneTimeProduct(const std::string& pid);
    static bool isOneTimeProductPurchased(const std::string& pid);
    static void setPurchasedSubscription(const std::string& pid, bool isSubcribed);
    static bool isSubscriptionProductPurchased(const std::string& pid);
    // Asks the store for the one-time items and subscriptions again; the answer comes on a later frame,
    // true once the store has answered, false when it failed or there is no store client.
    static void restorePurchases(std::function<void(bool)> callback);

    // The first design-data package of the type, or of the product id; null when none.
    static const ProductPackageAsset* findPackage(PackageType packageType);
    static const ProductPackageAsset* findPackageByPid(const std::string& pid);

    // --- paid orders
    static void setGrantingCall(GrantingCall call);
    static PaidOrderState getPaidOrderState(std::int64_t gameOrderId);
    // True when the order is granted, now or before: the store may consume it.
    static bool grantPaidOrder(const PaidOrder& order);

private:
    static void startStorePurchase(const std::string& pid);
    static void refreshPurchasedNoAds();
    static void saveBool(const std::string& key, bool value);
};

}  // namespace game
