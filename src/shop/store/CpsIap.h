#pragma once
// The store client: the catalogue and the player's one-time and subscription items as the store reports
// them, payments for a product id, and the store's purchase reports turned into grants and events.
//
// It hears the store's purchase reports from the moment it is made, so that the reports the store sends
// again after a restart (orders paid and never consumed) reach it; sign-in and the queries follow 4 s
// after it starts. A consumable order is granted whatever is being bought, through IapHelper's paid
// orders, and consumed only once granted. A payment in progress (purchasingPid) fails by the store's
// payment failure, and by a report that does not confirm it: an unconsumed-items report without a
// consumable being bought (an empty one included), a one-time report without a one-time product being
// bought. A subscription not reported subscribed stays waiting.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/sdk/bridge/HalvexAccount.h"

namespace game {

class CpsIap : public SingletonBehaviour<CpsIap> {
public:
    static constexpr float kStartDelaySeconds = 4;
    static constexpr double kLoginRetrySeconds = 5;
    // The item types of the store's catalogue.
    static constexpr const char* kConsumableType = "consumable";
    static constexpr const char* kOneTimeType = "non_consumable";

    void awake() override;
    void start() override;

    void buyProduct(const std::string& pid);
    void restorePurchases() { HalvexAccount::instance().restorePurchases(); }
    void querySubscription(std::function<void()> successCallback);
    // Asks the store again for the one-time items, then the subscriptions, recording both; true once
    // both have answered, false at the first failure.
    void restoreOwned(std::function<void(bool)> callback);

    const ShopItem* getShopItem(const std::string& pid) const;
    bool isConsumableProduct(const std::optional<std::string>& pid) const;
    bool isOneTimeProduct(const std::optional<std::string>& pid) const;
    bool isSubscriptionProduct(const std::optional<std::string>&) const { return false; }
    bool isSubscribedTo(const std::string& pid) const;

    // The store's reports.
    void getPurchaseItems(const std::optional<PurchaseItems>& purchaseItems);
    // The orders reported while nothing could grant them, tried again (IapHelper calls it when a granting
    // call is set).
    void grantWaitingOrders();
    void getOneTimeItems(const std::optional<OneTimeItemList>& oneTimeItemList);
    void getSubscriptionItems(const std::optional<SubscriptionData>& data);

    std::optional<std::vector<ShopItem>> shopItems;
    std::vector<OneTimeItem> oneTimeItems;
    std::vector<SubscriptionItem> subscriptionItems;
    std::optional<std::string> purchasingPid;

private:
    class Listener;
    static engine::Routine startUp(CpsIap* self);
    void tryLogin();
    void onAutoLoginFailed(const std::optional<State>& state);
    void onShopItemsLoaded(const std::optional<ShopItemResult>& result);
    void onQueryFailed(const std::optional<State>& state);
    void onPaymentStarted(const std::optional<StartPaymentResult>& result);
    void onPaymentFailed(const std::optional<State>& state);
    void failPayment();
    bool grantAndConsume(const UnconsumeItem& item);

    std::shared_ptr<Listener> listener_;
    std::vector<UnconsumeItem> waitingOrders_;  // verified, reported, not granted yet
};

}  // namespace game
