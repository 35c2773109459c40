/*
 * Offers two kinds of calls over one platform pointer. The short inline methods pass straight
 * through and return the platform's answer, if there is one, at once. The methods that take
 * callbacks leave them in a public slot and return nothing, so their outcome is known only through
 * the callback. Two standing listeners, for transaction status and for purchased items, are set on
 * their own and are not tied to a request. Slots are kept per kind of request, not per call, so
 * callers should not overlap two requests of one kind if they need both answers.
 */
#pragma once
// The game's access to the native SDK's account and store services. Each request stores its success and
// failure callbacks in its own slot (replacing the previous pair; nothing clears them) and forwards the
// request; the callback receiver calls the stored callback when the answer arrives. A callback takes an
// absent record when the answer carried none.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/sdk/bridge/IHalvexSDKPlatform.h"

namespace game {

// Receives purchased items in three shapes: all together, one-time items and subscriptions. An
// implementation must define all three methods and be ready for an absent record in each.
class IPurchaseItemsListener {
public:
    virtual ~IPurchaseItemsListener() = default;
    virtual void getPurchaseItems(const std::optional<PurchaseItems>& purchaseItems) = 0;
    virtual void getOneTimeItems(const std::optional<OneTimeItemList>& oneTimeItemList) = 0;
    virtual void getSubscriptionItems(const std::optional<SubscriptionData>& subscriptionItems) = 0;
};

// Holds the platform pointer, the callback slots and the listeners; it does no locking of its own,
// so a slot must not be written while another thread reads it.
class HalvexAccount {
public:
    template <class R>
    using Callback = std::function<void(const std::optional<R>&)>;
    using Fail = Callback<State>;
    // The success callback is typed by the answer, while a failure carries a State whatever the
    // request. Either function may be empty, and calling an empty std::function throws
    // std::bad_function_call, so test it first.
    template <class R>
    struct Pair {
        Callback<R> success;
        Fail fail;
    };
    // Between the environment id and the order id of a payment.
    static constexpr const char* kOrderSeparator = "|";

    // Keeps a pointer to the platform without owning it; the platform must outlive this object.
    explicit HalvexAccount(IHalvexSDKPlatform& platform) : platform(&platform) {}
    // The world's one facade, made on first use over the holder's platform.
    static HalvexAccount& instance();

    bool isLogin() { return platform->isLogin(); }
    std::int64_t getGameAccountId() { return platform->getGameAccountId(); }
    std::optional<std::string> getSessionToken() { return platform->getSessionToken(); }
    // Returns what the platform gives at once, possibly nothing; getShopItemsAsync is the variant
    // that answers through callbacks.
    std::optional<ShopItemResult> getShopItems() { return platform->getShopItems(); }
    // Takes no callbacks, unlike SignOut, so the caller gets no report of the outcome here.
    void Logout() { platform->Logout(); }
    void consumeItem(std::int64_t gameOrderId) { platform->consumeItem(gameOrderId); }
    // Stores no callbacks and leaves the restore slot as it was; restorePurchasesWithCallback
    // fills that slot.
    void restorePurchases() { platform->restorePurchases(); }

    void SignOut(Callback<SignOutResult> success, Fail failed);
    void autoLoginAsync(bool needGooglePlay, Callback<AutoLoginResult> success, Fail fail);
    void checkLoginAsync(Callback<CheckLoginResult> success, Fail fail);
    void loginWithTypeAsync(LoginType loginType, Callback<LoginResult> success, Fail fail);
    void bindWithTypeAsync(LoginType loginType, Callback<UserInfoResult> success, Fail fail);
    void unbindWithTypeAsync(LoginType loginType, Callback<UserInfoResult> success, Fail fail);
    void getUserInfoAsync(Callback<UserInfoResult> success, Fail fail);
    void GetBindTransferCode(Callback<GetBindTransferCodeResult> success, Fail fail);
    void GenerateTransferCode(Callback<GenerateTransferCodeResult> success, Fail fail);
    void BindTransferCode(const std::optional<std::string>& transferCode, Callback<BindTransferCodeResult> success, Fail fail);
    void BindTransferCodeAndReLogin(const std::optional<std::string>& transferCode, Callback<LoginResult> success, Fail fail);
    void getShopItemsAsync(Callback<ShopItemResult> success, Fail fail);

    void startPayment(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                      Callback<StartPaymentResult> success, Fail fail);
    void startPaymentWithExtraInfo(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                                   const std::optional<TextMap>& extraInfo, Callback<StartPaymentResult> success, Fail fail);
    void startPaymentWithEnvId(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                               const std::optional<std::string>& envId, Callback<StartPaymentResult> success, Fail fail);
    void startPaymentWithEnvIdAndExtraInfo(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                                           const std::optional<std::string>& envId, const std::optional<TextMap>& extraInfo,
                                           Callback<StartPaymentResult> success, Fail fail);
    void oneStepPay(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                    Callback<StartPaymentResult> success, Fail fail);
    void oneStepPayWithEnvId(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                             const std::optional<std::string>& envId, Callback<StartPaymentResult> success, Fail fail);

    void restorePurchasesWithCallback(std::function<void(const std::string&)> success, std::function<void(const std::string&)> fail);
    void querySubscriptionAsync(Callback<SubscriptionData> success, Fail fail);
    void queryOneTimeItemAsync(Callback<OneTimeItemList> success, Fail fail);

    // Stays in place until the next call replaces it; passing an empty function removes it.
    void setTransactionStatusListener(Fail listener) { transactionStatusListener = std::move(listener); }
    // Shared ownership: the listener lives at least as long as it sits in the slot. Passing null
    // empties the slot.
    void setIPurchaseItemsListener(std::shared_ptr<IPurchaseItemsListener> listener) { purchaseItemsListener = std::move(listener); }

    // The slots, read by the receiver when a message is handled.
    IHalvexSDKPlatform* platform;
    Pair<SignOutResult> signOut;
    Pair<AutoLoginResult> autoLogin;
    Pair<CheckLoginResult> checkLogin;
    Pair<LoginResult> loginWithType;
    // Bind, unbind and user-info requests answer with the same record type, but each has its own
    // slot so that an answer reaches the callbacks of its own request.
    Pair<UserInfoResult> bindWithType;
    Pair<UserInfoResult> unbindWithType;
    Pair<UserInfoResult> getUserInfo;
    Pair<GetBindTransferCodeResult> getBindTransferCode;
    Pair<GenerateTransferCodeResult> generateTransferCode;
    Pair<BindTransferCodeResult> bindTransferCode;
    Pair<LoginResult> bindTransferCodeAndReLogin;
    Pair<ShopItemResult> getShopItemsAsyncPair;
    // Serves every startPayment variant, with or without an environment id.
    Pair<StartPaymentResult> payment;
    Pair<StartPaymentResult> oneStepPayment;
    Fail transactionStatusListener;
    std::shared_ptr<IPurchaseItemsListener> purchaseItemsListener;
    // Plain texts on both sides, so neither a typed record nor a State is passed.
    struct {
        std::function<void(const std::string&)> success, fail;
    } restore;
    Pair<SubscriptionData> querySubscription;
    Pair<OneTimeItemList> queryOneTimeItem;
};

}  // namespace game
