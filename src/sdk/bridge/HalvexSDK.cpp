#include "src/sdk/bridge/HalvexSDK.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "src/sdk/bridge/AttributionInfoHolder.h"
#include "src/sdk/bridge/HalvexBridgeHolder.h"
#include "src/sdk/bridge/HalvexSDKConfig.h"
#include "src/sdk/bridge/MaskedJson.h"
#include "src/sdk/callback/HalvexSDKCallback.h"

namespace game {

IHalvexSDKPlatform& HalvexSDK::platform() { return HalvexBridgeHolder::platform(); }

void HalvexSDK::onApplicationPause(bool paused) {
    if (!isInitSuccess) return;
    engine::Debug::guarded([&] { paused ? platform().onPause() : platform().onResume(); });
}

void HalvexSDK::Init() {
    engine::Transform* child = transform()->find(kReceiverObjectName);
    if (child) {
        engine::Debug::log("HalvexSDK: using the receiver object found");
    } else {
        engine::Debug::log("HalvexSDK: making the receiver object");
        child = engine::GameObject::create(kReceiverObjectName, transform())->transform();
    }
    child->gameObject()->addComponent<HalvexSDKCallback>();
    if (configText) {
        initWithConfigText(configText);
        return;
    }
    HalvexSDKConfig::GetConfig(*this, [](const std::string& text) {
        if (HalvexSDK* sdk = instance()) sdk->initWithConfigText(text);
    });
}

void HalvexSDK::initWithConfigText(const std::optional<std::string>& text) {
    if (!text) {
        engine::Debug::log("HalvexSDK: no configuration; the native SDK is not started");
        return;
    }
    engine::Debug::log("HalvexSDK: starting with configuration " + MaskedJson::writeText(*text));
    // A failing platform call is logged here, at the start-up boundary, and the game goes on without the SDK.
    engine::Debug::guarded([&] { platform().initWithConfig(text); });
}

void HalvexSDK::setInitSuccessDelegate(std::function<void(const std::optional<InitSuccessResult>&)> inputDelegate) {
    initSuccessDelegate = std::move(inputDelegate);
    if (isInitSuccess && initSuccessDelegate) initSuccessDelegate(initSuccessResult);
}

void HalvexSDK::initSuccess(const std::optional<InitSuccessResult>& inputSuccessResult) {
    engine::Debug::log("HalvexSDK: the native SDK reported its start-up");
    initSuccessResult = inputSuccessResult;
    isInitSuccess = true;
    if (initSuccessDelegate) initSuccessDelegate(initSuccessResult);
}

void HalvexSDK::invokeAppJumpDelegate(const std::optional<engine::Json>& map) {
    if (appJumpDelegate) appJumpDelegate(map);
}

void HalvexSDK::getRemoteConfigAsync(std::function<void(const std::optional<OnlineConfigResult>&)> action) {
    if (onlineConfigResult) {
        if (action) action(onlineConfigResult);
        return;
    }
    onlineConfigDelegates.push_back(std::move(action));
}

void HalvexSDK::fetchComplete(const std::optional<OnlineConfigResult>& r) {
    onlineConfigResult = r;
    // Copied: a callback that asks again must not grow the list being walked.
    auto callbacks = onlineConfigDelegates;
    for (auto& callback : callbacks)
        if (callback) callback(r);
}

std::optional<std::vector<OnlineParamPair>> HalvexSDK::getRemoteConfigSync() const {
    if (onlineConfigResult && onlineConfigResult->isSuccess) return onlineConfigResult->data;
    return std::nullopt;
}

void HalvexSDK::ShowPrivacyOptionsForm(std::function<void(const std::optional<State>&)> action) {
    showPrivacyOptionsFormDelegate = std::move(action);
    platform().ShowPrivacyOptionsForm();
}

void HalvexSDK::invokeShowPrivacyOptionsFormDelegate(const std::optional<State>& state) {
    if (showPrivacyOptionsFormDelegate) showPrivacyOptionsFormDelegate(state);
}

void HalvexSDK::LogPaySuccess(const std::string& store, const std::string& transactionID, const std::string& productID,
                              const engine::DateTime& purchaseDate, const std::string& price, const std::string& priceString,
                              const std::string& currency) {
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d:%02d", purchaseDate.year(), purchaseDate.month(), purchaseDate.day(),
                  purchaseDate.hour(), purchaseDate.minute(), purchaseDate.second());
    TextMap map{{"store", store},       {"transactionId", transactionID}, {"productId", productID},
                {"purchaseDate", date}, {"currency", currency},           {"priceString", priceString},
                {CustomEvent::kPriceKey, price}};
    Log(kPaySuccessEvent, map);
}

void HalvexSDK::shareFacebook(const std::string& url, const std::vector<std::uint8_t>& image, std::function<void(const std::string&)> success,
                              std::function<void(const std::optional<State>&)> fail) {
    shareSuccessDelegate = std::move(success);
    shareFailDelegate = std::move(fail);
    platform().shareFacebookAsync(url, image);
}

void HalvexSDK::shareFacebookAsyncSuccess() {
    if (shareSuccessDelegate) shareSuccessDelegate("share success");
}

void HalvexSDK::shareFacebookAsyncFail(const std::optional<State>& s) {
    if (shareFailDelegate) shareFailDelegate(s);
}

std::optional<AttributionInfo> HalvexSDK::GetAttributionInfo() { return AttributionInfoHolder::GetInstance().GetAttributionInfo(); }

void HalvexSDK::SetAttributionInfoListener(std::function<void(const std::optional<AttributionInfo>&)> attributionInfoDelegate) {
    AttributionInfoHolder::GetInstance().SetAttributionInfoListener(std::move(attributionInfoDelegate));
}

}  // namespace game
