/*
 * Keeps purchase records as integers in PlayerPrefs and drives both ends of a purchase. Buying
 * finds the design-data package, saves it as the purchasing good and hands its product id to
 * CpsIap. A paid order comes back separately through grantPaidOrder, which moves its saved state
 * from Unknown to Paid to Granted around the granting call, then raises the purchase event. The
 * granting call and the no-ads flag live in memory in the current GameServices, so init and
 * setGrantingCall have to run before they are of use.
 */
#include "src/shop/store/IapHelper.h"

#include <string>

#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveBatch.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/services/GameServices.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/DataEvents.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/NumberFormat.h"
#include "src/sdk/analytics/AnalyticsHelper.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/store/IapPurchaseLimits.h"

namespace game {
namespace {

// What the helper keeps in memory for the running world.
struct IapState {
    // Copy of the saved no-ads flag. It reads false until init or one of the setters refreshes it.
    bool isPurchasedNoAds = false;
    // While this is empty, paid orders are recorded but not granted.
    IapHelper::GrantingCall grantingCall;
};

IapState& state() { return GameServices::current().get<IapState>(); }

std::string key(std::string_view prefix, std::string_view suffix) { return std::string(prefix) + std::string(suffix); }
// One key per order: order 42 is kept under "IapHelper_Order_42".
std::string orderKey(std::int64_t gameOrderId) { return key(IapHelper::kOrderPrefix, std::to_string(gameOrderId)); }

}  // namespace

void IapHelper::saveBool(const std::string& k, bool value) {
    engine::PlayerPrefs::setInt(k, value ? 1 : 0);
    engine::PlayerPrefs::save();
}

void IapHelper::init() { refreshPurchasedNoAds(); }

void IapHelper::refreshPurchasedNoAds() { state().isPurchasedNoAds = checkIsPurchasedNoAds(); }

bool IapHelper::isPurchasedNoAds() { return state().isPurchasedNoAds; }

bool IapHelper::isAdsFree() { return isPurchasedNoAds() || MembershipHelper::isPurchasedMembership(kAdFreeMembership); }

bool IapHelper::checkIsPurchasedNoAds() { return engine::PlayerPrefs::getInt(std::string(kNoAdsKey), 0) != 0; }

void IapHelper::setPurchasedAdFree() {
    // Saved first, because the refresh reads the flag back from PlayerPrefs.
    saveBool(std::string(kNoAdsKey), true);
    refreshPurchasedNoAds();
}

// ---------------------------------------------------------------- packages and prices

const ProductPackageAsset* IapHelper::findPackage(PackageType packageType) {
    // The result points into the asset's own list: callers must not delete it, and it holds only
    // as long as that list is unchanged.
    for (const ProductPackageAsset& asset : PersistenceAsset::instance().listProductPackage)
        if (asset.packageType == packageType) return &asset;
    return nullptr;
}

const ProductPackageAsset* IapHelper::findPackageByPid(const std::string& pid) {
    // Without this check an empty id would match the first package that has no product id.
    if (pid.empty()) return nullptr;
    for (const ProductPackageAsset& asset : PersistenceAsset::instance().listProductPackage)
        if (asset.pid() == pid) return &asset;
    return nullptr;
}

std::string IapHelper::getFormattedLocalizedPrice(PackageType packageType) {
    const ProductPackageAsset* asset = findPackage(packageType);
    if (!asset) return engine::Texts::get(kNoPriceText);
    // The store's own label wins. The design price is used when there is no store client, the item
    // is unknown or its label is missing or empty.
    if (CpsIap* store = CpsIap::instance())
        if (const ShopItem* item = store->getShopItem(asset->pid()); item && item->formattedPrice && !item->formattedPrice->empty())
            return *item->formattedPrice;
    // The design price is in hundredths: 499 becomes 4.99.
    const float price = static_cast<float>(asset->packagePricing.price) / 100.0f;
    return CommonUtils::FormatString(engine::Texts::get(kFallbackPriceText), display::NumberFormat::formatNumber(price));
}

// ---------------------------------------------------------------- buying

void IapHelper::buyProduct(PackageType packageType) {
    const ProductPackageAsset* asset = findPackage(packageType);
    if (!asset || !isValidPid(asset->pid())) return;
    // Saved before the payment starts, so the package is still known if the app restarts before
    // the store answers.
    cachePurchasingGood(packageType);
    startStorePurchase(asset->pid());
}

void IapHelper::buyProduct(PurchasingGoodCache goodCache) {
    const ProductPackageAsset* asset = findPackage(goodCache.packageType);
    if (!asset || asset->pid().empty()) return;
    cachePurchasingGood(goodCache);
    startStorePurchase(asset->pid());
}

void IapHelper::startStorePurchase(const std::string& pid) {
    if (CpsIap* store = CpsIap::instance())
        store->buyProduct(pid);
    else
        engine::Debug::logError("IapHelper: no store client; " + pid + " is not bought");
    AnalyticsHelper::logEventBeginCheckout(pid);
}

void IapHelper::cachePurchasingGood(PurchasingGoodCache goodCache) {
    // The whole good is packed into one integer, so a single key holds it and its parts cannot be
    // saved separately.
    engine::PlayerPrefs::setInt(std::string(kPurchasingGoodKey), goodCache.serialize());
    engine::PlayerPrefs::save();
}

PurchasingGoodCache IapHelper::getCachedPurchasingGood() {
    PurchasingGoodCache good;
    good.deserialize(engine::PlayerPrefs::getInt(std::string(kPurchasingGoodKey), 0));
    return good;
}

// ---------------------------------------------------------------- counts, days and flags

int IapHelper::getPurchasedCount(PackageType packageType) {
    // The key ends in the type's name, so a changed name starts again from 0.
    return engine::PlayerPrefs::getInt(key(kPurchasedCountPrefix, enumName(packageType)), 0);
}

int IapHelper::increasePurchasedCount(PackageType packageType) {
    const int count = getPurchasedCount(packageType) + 1;
    engine::PlayerPrefs::setInt(key(kPurchasedCountPrefix, enumName(packageType)), count);
    engine::PlayerPrefs::save();
    return count;
}

void IapHelper::setLastDayPurchasedPackage(int day, PackageType packageType) {
    engine::PlayerPrefs::setInt(key(kLastDayPrefix, enumName(packageType)), day);
    engine::PlayerPrefs::save();
}

int IapHelper::getLastDayPurchasedPackage(PackageType packageType) {
    // 0 stands both for a package never bought and for a saved day 0.
    return engine::PlayerPrefs::getInt(key(kLastDayPrefix, enumName(packageType)), 0);
}

bool IapHelper::isOneTimeProduct(const std::string& pid) {
    CpsIap* store = CpsIap::instance();
    // Answers from the store's catalogue, not from the saved flags; without a store client no
    // product counts as one-time.
    return store && store->isOneTimeProduct(pid);
}

bool IapHelper::isSubscriptionProduct(const std::string& pid) {
    CpsIap* store = CpsIap::instance();
    return store && store->isSubscriptionProduct(pid);
}

void IapHelper::setPurchasedOneTimeProduct(const std::string& pid) {
    saveBool(key(kOneTimePrefix, pid), true);
    refreshPurchasedNoAds();
}

bool IapHelper::isOneTimeProductPurchased(const std::string& pid) {
    return engine::PlayerPrefs::getInt(key(kOneTimePrefix, pid), 0) != 0;
}

void IapHelper::setPurchasedSubscription(const std::string& pid, bool isSubcribed) {
    // Read before the write below, or the comparison would never find a change.
    const bool old = isSubscriptionProductPurchased(pid);
    saveBool(key(kSubscriptionPrefix, pid), isSubcribed);
    refreshPurchasedNoAds();
    // Raised after the save, so listeners that read the flag see the new value. A report that
    // repeats the known state raises nothing: subscribed twice in a row gives one event.
    if (isSubcribed != old) EventManager::TriggerEvent(SubscriptionChangedEvent(pid));
}

bool IapHelper::isSubscriptionProductPurchased(const std::string& pid) {
    return engine::PlayerPrefs::getInt(key(kSubscriptionPrefix, pid), 0) != 0;
}

// Success only once the store has answered: an answer that never came is not a restore.
void IapHelper::restorePurchases(std::function<void(bool)> callback) {
    if (CpsIap* store = CpsIap::instance()) {
        store->restoreOwned(std::move(callback));
        return;
    }
    // With no store client the failure is still delivered through the scheduler, so the caller is
    // not called back from inside its own call.
    if (callback) CommonUtils::scheduledCallback(0, [callback] { callback(false); });
}

// ---------------------------------------------------------------- paid orders

void IapHelper::setGrantingCall(GrantingCall call) {
    // Stored before the waiting orders are retried, since grantPaidOrder reads it from the state.
    // An empty call clears it and retries nothing.
    state().grantingCall = std::move(call);
    if (!state().grantingCall) return;
    if (CpsIap* store = CpsIap::instance()) store->grantWaitingOrders();
}

PaidOrderState IapHelper::getPaidOrderState(std::int64_t gameOrderId) {
    const int value = engine::PlayerPrefs::getInt(orderKey(gameOrderId), 0);
    // Values other than 1 and 2 read as Unknown, so a saved 3 makes the order count as not
    // granted.
    return value == 1 || value == 2 ? static_cast<PaidOrderState>(value) : PaidOrderState::Unknown;
}

bool IapHelper::grantPaidOrder(const PaidOrder& order) {
    // Consumed only once the grant is on disk: while saves are refused it may still be lost.
    if (getPaidOrderState(order.gameOrderId) == PaidOrderState::Granted) return !engine::PlayerPrefs::saveFailing();
    // Recorded before the grant: an order interrupted here is granted on a later report, never lost.
    engine::PlayerPrefs::setInt(orderKey(order.gameOrderId), static_cast<int>(PaidOrderState::Paid));
    engine::PlayerPrefs::save();
    // A copy, so a granting call that replaces or clears the stored one does not destroy the
    // function while it runs.
    GrantingCall grant = state().grantingCall;
    if (!grant) {
        engine::Debug::logWarning("IapHelper: nothing grants purchases yet; order " + std::to_string(order.gameOrderId) + " waits");
        // The order keeps its Paid mark, and returning false keeps the store from consuming it.
        DataEvents::raise(PaidOrderWaiting{order});
        return false;
    }
    bool granted = false;
    {
        // What the grant saves and the order's mark land in one commit: a kill between them would
        // leave the contents saved beside an order still paid, and the next report would grant it again.
        engine::SaveBatch batch;
        try {
            granted = grant(order);
        } catch (const std::exception& e) {
            // An exception leaves granted false, so it is handled like a refusal: no Granted mark,
            // no commit call, and the order waits.
            engine::Debug::logException(e);
        }
        if (granted) {
            // Must stay inside the batch and before the commit, or the mark would not be saved
            // together with the contents.
            engine::PlayerPrefs::setInt(orderKey(order.gameOrderId), static_cast<int>(PaidOrderState::Granted));
            batch.commit();
        }
    }
    if (!granted) {
        engine::Debug::logError("IapHelper: order " + std::to_string(order.gameOrderId) + " was not granted; it waits for the next report");
        DataEvents::raise(PaidOrderWaiting{order});
        return false;
    }
    // The event names the order's package, whatever purchase was started last.
    cachePurchasingGood(order.packageType);
    // Comes before the event, while live rows have yet to count this purchase; a row's package is
    // left to that row.
    IapPurchaseLimits::countUnheardPurchase(order.packageType);
    PurchaseSuccessEvent::trigger();
    return true;
}

// Defined beside the store it reads, so that the event vocabulary does not depend on the shop.
void PurchaseSuccessEvent::trigger() {
    // Takes the package from the saved purchasing good, so that must be set before triggering, as
    // grantPaidOrder does.
    EventManager::TriggerEvent(PurchaseSuccessEvent{IapHelper::getCachedPurchasingGood().packageType});
}

}  // namespace game
