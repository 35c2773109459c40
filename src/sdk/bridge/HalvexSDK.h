#pragma once
// The game's entry to the native SDK for start-up, pause and resume, the init-success notice, remote
// configuration, logging, device information, consent, app jumps, sharing and attribution. It sits on a
// persistent object of the first scene; a second copy destroys itself when created. On its start it
// attaches the callback receiver under a fixed child name, then hands the configuration text over.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/sdk/bridge/IHalvexSDKPlatform.h"

namespace game {

class HalvexSDK : public SingletonBehaviour<HalvexSDK> {
public:
    static constexpr const char* kReceiverObjectName = "HalvexSDKCallback";
    static constexpr const char* kPaySuccessEvent = "pay_success";

    HalvexSDK() { isPersistence = true; }

    bool isInitSuccess = false;
    std::function<void(const std::optional<InitSuccessResult>&)> initSuccessDelegate;
    std::optional<InitSuccessResult> initSuccessResult;
    std::function<void(const std::optional<engine::Json>&)> appJumpDelegate;
    std::optional<std::string> configText;  // set by the scene; when present it replaces the file search
    std::function<void(const std::optional<State>&)> showPrivacyOptionsFormDelegate;
    std::optional<OnlineConfigResult> onlineConfigResult;
    std::vector<std::function<void(const std::optional<OnlineConfigResult>&)>> onlineConfigDelegates;
    std::function<void(const std::string&)> shareSuccessDelegate;
    std::function<void(const std::optional<State>&)> shareFailDelegate;

    void start() override { Init(); }
    void onApplicationPause(bool paused) override;

    void Init();
    void initWithConfigText(const std::optional<std::string>& text);
    void setInitSuccessDelegate(std::function<void(const std::optional<InitSuccessResult>&)> inputDelegate);
    void initSuccess(const std::optional<InitSuccessResult>& inputSuccessResult);
    void setAppJumpDelegate(std::function<void(const std::optional<engine::Json>&)> delegate) { appJumpDelegate = std::move(delegate); }
    void invokeAppJumpDelegate(const std::optional<engine::Json>& map);

    void getRemoteConfigAsync(std::function<void(const std::optional<OnlineConfigResult>&)> action);
    void fetchComplete(const std::optional<OnlineConfigResult>& r);
    std::optional<std::vector<OnlineParamPair>> getRemoteConfigSync() const;

    std::optional<std::string> GetUMPParameters() { return platform().GetUMPParameters(); }
    bool IsPrivacyOptionsRequired() { return platform().IsPrivacyOptionsRequired(); }
    void SetDebugGeography(int index) { platform().SetDebugGeography(index); }
    void setUmpWithIp(bool enable) { platform().setUmpWithIp(enable); }
    void ShowPrivacyOptionsForm(std::function<void(const std::optional<State>&)> action);
    void invokeShowPrivacyOptionsFormDelegate(const std::optional<State>& state);

    void Log(const std::string& eventName, const std::optional<TextMap>& paramMap) { platform().Log(eventName, paramMap); }
    void Log(const std::string& eventName) { platform().Log(eventName, std::nullopt); }
    void logThirdLevel(int level) { platform().logThirdLevel(level); }
    void logThirdEvent(const std::string& eventName, const std::optional<TextMap>& paramMap) { platform().logThirdEvent(eventName, paramMap); }
    void logThirdEventWithCustomEvent(const CustomEvent* customEvent) { platform().logThirdEventWithCustomEvent(customEvent); }
    void UploadRoleLogin(const std::string& server_id, const std::string& server_name, const std::string& role_id,
                         const std::string& role_name) {
        platform().UploadRoleLogin(server_id, server_name, role_id, role_name);
    }
    StaticInfo GetStaticInfo() { return platform().GetStaticInfo(); }
    void enableSimpleMode() { platform().enableSimpleMode(); }
    int tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className, const std::optional<engine::Json>& dataDict) {
        return platform().tryLaunchOrOpenAppStore(packageName, className, dataDict);
    }
    // price is a decimal given as its exact text ("4.99"), written unchanged.
    void LogPaySuccess(const std::string& store, const std::string& transactionID, const std::string& productID,
                       const engine::DateTime& purchaseDate, const std::string& price, const std::string& priceString,
                       const std::string& currency);

    void shareFacebook(const std::string& url, const std::vector<std::uint8_t>& image, std::function<void(const std::string&)> success,
                       std::function<void(const std::optional<State>&)> fail);
    void shareFacebookAsyncSuccess();
    void shareFacebookAsyncFail(const std::optional<State>& s);

    std::optional<AttributionInfo> GetAttributionInfo();
    void SetAttributionInfoListener(std::function<void(const std::optional<AttributionInfo>&)> attributionInfoDelegate);

private:
    static IHalvexSDKPlatform& platform();
};

}  // namespace game
