/*
 * Connects the store account to the game: it signs in, loads the catalogue, starts payments and
 * turns the store's reports into grants. buyProduct() records purchasingPid and opens the payment;
 * the outcome then comes through getPurchaseItems(), getOneTimeItems() or getSubscriptionItems(),
 * reached by the listener or by a query. Consumable orders go through grantAndConsume(), which
 * consumes an order once IapHelper has granted it and otherwise keeps it in waitingOrders_.
 * purchasingPid is the state they share: whoever settles the payment clears it, so that it is
 * settled once.
 */
#include "src/shop/store/CpsIap.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/RewardRecords.h"
#include "src/shop/store/IapHelper.h"

namespace game {

// The facade keeps its listener alive; this one forwards to the component while it lives.
class CpsIap::Listener : public IPurchaseItemsListener {
public:
    explicit Listener(CpsIap* owner) : owner_(owner) {}
    void getPurchaseItems(const std::optional<PurchaseItems>& items) override {
        if (CpsIap* o = owner_.get()) o->getPurchaseItems(items);
    }
    void getOneTimeItems(const std::optional<OneTimeItemList>& items) override {
        if (CpsIap* o = owner_.get()) o->getOneTimeItems(items);
    }
    void getSubscriptionItems(const std::optional<SubscriptionData>& data) override {
        if (CpsIap* o = owner_.get()) o->getSubscriptionItems(data);
    }

private:
    engine::Ref<CpsIap> owner_;
};

void CpsIap::awake() {
    SingletonBehaviour::awake();
    IapHelper::init();
    // Must exist before start(), whose routine registers the same listener again after its delay.
    listener_ = std::make_shared<Listener>(this);
    HalvexAccount::instance().setIPurchaseItemsListener(listener_);
}

void CpsIap::start() { startRoutine(startUp(this)); }

engine::Routine CpsIap::startUp(CpsIap* self) {
    co_await engine::seconds(kStartDelaySeconds);
    HalvexAccount& account = HalvexAccount::instance();
    account.setIPurchaseItemsListener(self->listener_);
    // Neither the sign-in nor the queries below wait for one another, so no handler may count on
    // another's answer being there. Until the catalogue arrives, isConsumableProduct() treats each
    // product as consumable.
    self->tryLogin();
    engine::Ref<CpsIap> ref(self);
    account.getShopItemsAsync([ref](const auto& r) { if (CpsIap* s = ref.get()) s->onShopItemsLoaded(r); },
                              [ref](const auto& st) { if (CpsIap* s = ref.get()) s->onQueryFailed(st); });
    account.querySubscriptionAsync([ref](const auto& r) { if (CpsIap* s = ref.get()) s->getSubscriptionItems(r); },
                                   [ref](const auto& st) { if (CpsIap* s = ref.get()) s->onQueryFailed(st); });
    account.queryOneTimeItemAsync([ref](const auto& r) { if (CpsIap* s = ref.get()) s->getOneTimeItems(r); },
                                  [ref](const auto& st) { if (CpsIap* s = ref.get()) s->onQueryFailed(st); });
}

// ---------------------------------------------------------------- sign-in and queries

void CpsIap::tryLogin() {
    engine::Ref<CpsIap> ref(this);
    HalvexAccount::instance().autoLoginAsync(
        false,
        [](const std::optional<AutoLoginResult>& r) {
            engine::Debug::log("CpsIap: signed in as " + std::to_string(r ? r->gameAccountId : 0));
        },
        [ref](const std::optional<State>& st) {
            if (CpsIap* s = ref.get()) s->onAutoLoginFailed(st);
        });
}

void CpsIap::onAutoLoginFailed(const std::optional<State>& state) {
    engine::Debug::log("CpsIap: sign-in failed: " + (state ? state->msg.value_or("") : std::string()));
    engine::Ref<CpsIap> ref(this);
    // Each failure schedules one more attempt, with no limit on their number.
    engine::Tweens::delayedCall(static_cast<float>(kLoginRetrySeconds), [ref] {
        if (CpsIap* s = ref.get()) s->tryLogin();
    }, true);
}

void CpsIap::onShopItemsLoaded(const std::optional<ShopItemResult>& result) {
    // An empty answer keeps the catalogue loaded before.
    if (result) shopItems = result->items;
}

void CpsIap::onQueryFailed(const std::optional<State>& state) {
    engine::Debug::log("CpsIap: store query failed: " + (state ? state->msg.value_or("") : std::string()));
}

void CpsIap::querySubscription(std::function<void()> successCallback) {
    engine::Ref<CpsIap> ref(this);
    HalvexAccount::instance().querySubscriptionAsync(
        [ref, successCallback](const std::optional<SubscriptionData>& data) {
            CpsIap* s = ref.get();
            if (!s) return;
            // Only the list is replaced here; unlike getSubscriptionItems(), this neither updates
            // IapHelper nor settles a payment. The callback stays silent when the query fails or
            // the component is gone.
            s->subscriptionItems = data ? data->subscriptionItems : std::vector<SubscriptionItem>{};
            if (successCallback) successCallback();
        },
        [](const std::optional<State>& st) {
            engine::Debug::log("CpsIap: subscription query failed: " + (st ? st->msg.value_or("") : std::string()));
        });
}

void CpsIap::restoreOwned(std::function<void(bool)> callback) {
    engine::Ref<CpsIap> ref(this);
    // Shared by both queries, so a failure of either one reports false.
    auto failed = [callback](const std::optional<State>& st) {
        engine::Debug::log("CpsIap: restore failed: " + (st ? st->msg.value_or("") : std::string()));
        if (callback) callback(false);
    };
    HalvexAccount::instance().queryOneTimeItemAsync(
        [ref, callback, failed](const std::optional<OneTimeItemList>& items) {
            CpsIap* s = ref.get();
            if (!s) return;
            s->getOneTimeItems(items);
            // Asked only after the one-time items are in, so true means that both queries were
            // answered. If the component is gone by the first answer, the callback is not called
            // at all.
            HalvexAccount::instance().querySubscriptionAsync(
                [ref, callback](const std::optional<SubscriptionData>& data) {
                    if (CpsIap* t = ref.get()) t->getSubscriptionItems(data);
                    if (callback) callback(true);
                },
                failed);
        },
        failed);
}

// ---------------------------------------------------------------- catalogue

const ShopItem* CpsIap::getShopItem(const std::string& pid) const {
    // The pointer leads into shopItems, so use it at once: storing a new catalogue makes it stale.
    if (!shopItems) return nullptr;
    for (const ShopItem& item : *shopItems)
        if (item.itemId == pid) return &item;
    return nullptr;
}

bool CpsIap::isConsumableProduct(const std::optional<std::string>& pid) const {
    if (!pid) return false;
    // Without a catalogue the answer is yes, so a purchase report that lacks the product still
    // ends its payment. isOneTimeProduct() answers no in the same case, which keeps the two from
    // both claiming it.
    if (!shopItems || shopItems->empty()) return true;
    for (const ShopItem& item : *shopItems)
        if (item.itemId == pid && item.itemType == kConsumableType) return true;
    return false;
}

bool CpsIap::isOneTimeProduct(const std::optional<std::string>& pid) const {
    if (!pid || !shopItems || shopItems->empty()) return false;
    for (const ShopItem& item : *shopItems)
        if (item.itemId == pid && item.itemType == kOneTimeType) return true;
    return false;
}

bool CpsIap::isSubscribedTo(const std::string& pid) const {
    // An empty list falls back on what IapHelper has recorded; once the list has entries it
    // decides alone, and a product missing from it counts as not subscribed.
    if (subscriptionItems.empty()) return IapHelper::isSubscriptionProductPurchased(pid);
    for (const SubscriptionItem& item : subscriptionItems)
        if (item.itemId == pid) return item.isSubscribed;
    return false;
}

// ---------------------------------------------------------------- payment

void CpsIap::buyProduct(const std::string& pid) {
    // Set before the payment starts, because the reports are matched against it. There is room for
    // one payment, so a second call replaces the first pid.
    purchasingPid = pid;
    engine::Debug::log("CpsIap: buying " + pid);
    engine::Ref<CpsIap> ref(this);
    HalvexAccount::instance().startPayment(
        pid, std::string(),
        [ref](const auto& r) { if (CpsIap* s = ref.get()) s->onPaymentStarted(r); },
        [ref](const auto& st) { if (CpsIap* s = ref.get()) s->onPaymentFailed(st); });
}

void CpsIap::onPaymentStarted(const std::optional<StartPaymentResult>& result) {
    engine::Debug::log("CpsIap: payment started, order " + std::to_string(result ? result->gameOrderId : 0));
}

void CpsIap::onPaymentFailed(const std::optional<State>& state) {
    engine::Debug::log("CpsIap: payment failed: " + (state ? state->msg.value_or("") : std::string()));
    failPayment();
}

void CpsIap::failPayment() {
    // A payment already settled raises no failure event, so a late error after a confirmed
    // purchase is ignored.
    if (!purchasingPid) return;
    const std::string pid = *purchasingPid;
    // Cleared before the event, so that a handler that starts a new purchase does not have its pid
    // wiped.
    purchasingPid.reset();
    EventManager::TriggerEvent(PurchaseFailedEvent(pid));
}

// ---------------------------------------------------------------- the store's reports

void CpsIap::getPurchaseItems(const std::optional<PurchaseItems>& purchaseItems) {
    // Orders are handled whether or not they belong to the current payment. While buying A, a
    // report holding only an order for B still processes B, leaves purchasingPid at A, and the
    // last check then fails A. A null report goes straight to that check.
    if (purchaseItems) {
        for (const UnconsumeItem& item : purchaseItems->unconsumeItems) {
            const bool verified = grantAndConsume(item);
            if (purchasingPid && *purchasingPid == item.itemId.value_or("")) {
                if (verified) purchasingPid.reset();
                else failPayment();
            }
        }
    }
    // A report that did not confirm the consumable being bought ends that payment.
    if (isConsumableProduct(purchasingPid)) failPayment();
}

// Verified: a positive order id for a product the design data sells; an order that is not is kept at the
// store (false). A verified order not granted stays unconsumed and waits, for the store's next report or
// the next granting call.
bool CpsIap::grantAndConsume(const UnconsumeItem& item) {
    const std::string itemId = item.itemId.value_or("");
    const ProductPackageAsset* asset = IapHelper::findPackageByPid(itemId);
    if (!asset || item.gameOrderId <= 0) {
        engine::Debug::logError("CpsIap: order " + std::to_string(item.gameOrderId) + " for \"" + itemId +
                                "\" names no package; it is kept at the store");
        return false;
    }
    // The store may report a waiting order again; dropping the old entry first keeps it from
    // waiting twice.
    std::erase_if(waitingOrders_, [&](const UnconsumeItem& w) { return w.gameOrderId == item.gameOrderId; });
    // Consumed only after the grant: the other way round, a refused grant would leave the player's
    // paid order gone from the store.
    if (IapHelper::grantPaidOrder(PaidOrder{item.gameOrderId, itemId, asset->packageType}))
        HalvexAccount::instance().consumeItem(item.gameOrderId);
    else
        waitingOrders_.push_back(item);
    // True also for an order that was put to wait, so its payment ends without a failure event.
    return true;
}

void CpsIap::grantWaitingOrders() {
    // The list is emptied first because grantAndConsume() erases from it and adds refused orders
    // back, which would break a loop over the member itself.
    const std::vector<UnconsumeItem> waiting = std::exchange(waitingOrders_, {});
    for (const UnconsumeItem& item : waiting) grantAndConsume(item);
}

void CpsIap::getOneTimeItems(const std::optional<OneTimeItemList>& oneTimeItemList) {
    // A null report empties the list, and a one-time product being bought then fails below.
    oneTimeItems = oneTimeItemList ? oneTimeItemList->oneTimeItems : std::vector<OneTimeItem>{};
    bool bought = false;
    for (const OneTimeItem& item : oneTimeItems) {
        const std::string itemId = item.itemId.value_or("");
        IapHelper::setPurchasedOneTimeProduct(itemId);
        if (purchasingPid && *purchasingPid == itemId) {
            bought = true;
            // Cleared before the success event for the same reason as in failPayment().
            purchasingPid.reset();
            PurchaseSuccessEvent::trigger();
        }
    }
    // The flag matters when a success handler has already started another one-time purchase:
    // purchasingPid is then set again, and this report must not fail it.
    if (!bought && isOneTimeProduct(purchasingPid)) failPayment();
}

void CpsIap::getSubscriptionItems(const std::optional<SubscriptionData>& data) {
    subscriptionItems = data ? data->subscriptionItems : std::vector<SubscriptionItem>{};
    for (const SubscriptionItem& item : subscriptionItems) {
        const std::string itemId = item.itemId.value_or("");
        // Both states are passed on, so a listed subscription that has ended is recorded as such.
        IapHelper::setPurchasedSubscription(itemId, item.isSubscribed);
        // Being listed is not enough, the item must also be subscribed. A report without it leaves
        // the payment pending instead of failing it, unlike the two reports above.
        if (purchasingPid && *purchasingPid == itemId && item.isSubscribed) {
            purchasingPid.reset();
            PurchaseSuccessEvent::trigger();
        }
    }
}

}  // namespace game
