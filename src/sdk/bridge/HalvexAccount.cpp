/*
 * Forwards account and store requests to the native platform, keeping each request's callbacks for
 * the answer that comes later. A request method fills its slot first and calls the platform
 * second. The plain, extra-info and environment variants of startPayment all end in
 * startPaymentWithEnvIdAndExtraInfo, and oneStepPayWithEnvId ends in oneStepPay, so the variants
 * of a payment share one slot. Nothing here checks for a request already in flight: a second
 * request of the same kind takes over the slot.
 */
#include "src/sdk/bridge/HalvexAccount.h"

#include "src/core/services/GameServices.h"
#include "src/sdk/bridge/HalvexBridgeHolder.h"

namespace game {

HalvexAccount& HalvexAccount::instance() {
    // The factory passes the bridge holder's platform by reference, and the facade keeps a pointer
    // to it.
    return GameServices::current().get<HalvexAccount>([] { return std::make_unique<HalvexAccount>(HalvexBridgeHolder::platform()); });
}

void HalvexAccount::SignOut(Callback<SignOutResult> success, Fail failed) {
    // The slot is filled before the platform is called, so an answer that arrives during the call
    // already finds its callbacks. The other requests rely on the same order.
    signOut = {std::move(success), std::move(failed)};
    platform->SignOut();
}
void HalvexAccount::autoLoginAsync(bool needGooglePlay, Callback<AutoLoginResult> success, Fail fail) {
    autoLogin = {std::move(success), std::move(fail)};
    platform->autoLoginAsync(needGooglePlay);
}
void HalvexAccount::checkLoginAsync(Callback<CheckLoginResult> success, Fail fail) {
    checkLogin = {std::move(success), std::move(fail)};
    platform->checkLoginAsync();
}
void HalvexAccount::loginWithTypeAsync(LoginType loginType, Callback<LoginResult> success, Fail fail) {
    loginWithType = {std::move(success), std::move(fail)};
    platform->loginWithTypeAsync(loginType);
}
void HalvexAccount::bindWithTypeAsync(LoginType loginType, Callback<UserInfoResult> success, Fail fail) {
    // The slot does not record the login type. Two bind requests for different types share it, and
    // the later pair of callbacks stands for both answers.
    bindWithType = {std::move(success), std::move(fail)};
    platform->bindWithTypeAsync(loginType);
}
void HalvexAccount::unbindWithTypeAsync(LoginType loginType, Callback<UserInfoResult> success, Fail fail) {
    unbindWithType = {std::move(success), std::move(fail)};
    platform->unbindWithTypeAsync(loginType);
}
void HalvexAccount::getUserInfoAsync(Callback<UserInfoResult> success, Fail fail) {
    getUserInfo = {std::move(success), std::move(fail)};
    platform->getUserInfoAsync();
}
void HalvexAccount::GetBindTransferCode(Callback<GetBindTransferCodeResult> success, Fail fail) {
    // Asking for the existing code and generating one use separate slots, so the two requests can
    // be open together without replacing each other's callbacks.
    getBindTransferCode = {std::move(success), std::move(fail)};
    platform->getBindTransferCode();
}
void HalvexAccount::GenerateTransferCode(Callback<GenerateTransferCodeResult> success, Fail fail) {
    generateTransferCode = {std::move(success), std::move(fail)};
    platform->generateTransferCode();
}
void HalvexAccount::BindTransferCode(const std::optional<std::string>& transferCode, Callback<BindTransferCodeResult> success, Fail fail) {
    bindTransferCode = {std::move(success), std::move(fail)};
    platform->bindTransferCode(transferCode);
}
void HalvexAccount::BindTransferCodeAndReLogin(const std::optional<std::string>& transferCode, Callback<LoginResult> success, Fail fail) {
    // Separate from the slot of BindTransferCode because the answer is a login result, not a bind
    // result.
    bindTransferCodeAndReLogin = {std::move(success), std::move(fail)};
    platform->bindTransferCodeAndReLogin(transferCode);
}
void HalvexAccount::getShopItemsAsync(Callback<ShopItemResult> success, Fail fail) {
    getShopItemsAsyncPair = {std::move(success), std::move(fail)};
    platform->getShopItemsAsync();
}

void HalvexAccount::startPayment(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                                 Callback<StartPaymentResult> success, Fail fail) {
    // No environment and no extra information: the order id reaches the platform unchanged, and
    // the extra information becomes an empty map.
    startPaymentWithEnvIdAndExtraInfo(itemId, cpOrderId, std::nullopt, std::nullopt, std::move(success), std::move(fail));
}
void HalvexAccount::startPaymentWithExtraInfo(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                                              const std::optional<TextMap>& extraInfo, Callback<StartPaymentResult> success, Fail fail) {
    startPaymentWithEnvIdAndExtraInfo(itemId, cpOrderId, std::nullopt, extraInfo, std::move(success), std::move(fail));
}
void HalvexAccount::startPaymentWithEnvId(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                                          const std::optional<std::string>& envId, Callback<StartPaymentResult> success, Fail fail) {
    startPaymentWithEnvIdAndExtraInfo(itemId, cpOrderId, envId, std::nullopt, std::move(success), std::move(fail));
}
void HalvexAccount::startPaymentWithEnvIdAndExtraInfo(const std::optional<std::string>& itemId,
                                                      const std::optional<std::string>& cpOrderId,
                                                      const std::optional<std::string>& envId,
                                                      const std::optional<TextMap>& extraInfo,
                                                      Callback<StartPaymentResult> success, Fail fail) {
    // Shared by all the startPayment variants, so a payment started through one of them replaces
    // the callbacks left by another.
    payment = {std::move(success), std::move(fail)};
    std::optional<std::string> orderId = cpOrderId;
    // Environment "test" and order "42" give "test|42"; with the order absent the result is
    // "test|". An absent or empty environment leaves the order id as it came, absent included.
    if (envId && !envId->empty()) orderId = *envId + kOrderSeparator + cpOrderId.value_or("");
    // The platform takes a plain map, so absent extra information is passed as an empty one.
    platform->startPayment(itemId, orderId, extraInfo ? *extraInfo : TextMap{});
}
void HalvexAccount::oneStepPay(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                               Callback<StartPaymentResult> success, Fail fail) {
    // One-step payments have their own slot, apart from the startPayment family.
    oneStepPayment = {std::move(success), std::move(fail)};
    platform->oneStepPay(itemId, cpOrderId);
}
void HalvexAccount::oneStepPayWithEnvId(const std::optional<std::string>& itemId, const std::optional<std::string>& cpOrderId,
                                        const std::optional<std::string>& envId, Callback<StartPaymentResult> success, Fail fail) {
    // The separator is written whatever the inputs: "test" and "42" give "test|42", and an absent
    // environment gives "|42".
    oneStepPay(itemId, envId.value_or("") + kOrderSeparator + cpOrderId.value_or(""), std::move(success), std::move(fail));
}

void HalvexAccount::restorePurchasesWithCallback(std::function<void(const std::string&)> success,
                                                 std::function<void(const std::string&)> fail) {
    // These callbacks take a plain text, not an optional record, which is why the slot is not a
    // Pair.
    restore = {std::move(success), std::move(fail)};
    platform->restorePurchasesWithCallback();
}
void HalvexAccount::querySubscriptionAsync(Callback<SubscriptionData> success, Fail fail) {
    querySubscription = {std::move(success), std::move(fail)};
    platform->querySubscriptionAsync();
}
void HalvexAccount::queryOneTimeItemAsync(Callback<OneTimeItemList> success, Fail fail) {
    queryOneTimeItem = {std::move(success), std::move(fail)};
    platform->queryOneTimeItemAsync();
}

}  // namespace game
