#pragma once
// The marshaller behind IHalvexSDKPlatform: each operation names one fixed native method, packs its
// arguments as runtime values, makes one static call on the SDK's native class through a fresh handle,
// and converts the answer. It catches nothing: errors of the call reach the caller.
#include <string>

#include "engine/platform/native/NativeValue.h"
#include "src/sdk/bridge/IHalvexSDKPlatform.h"

namespace game {

class HalvexAndroidBridge : public IHalvexSDKPlatform {
public:
    static constexpr const char* kNativeClass = "com.halvex.sdk.HalvexNative";
    static constexpr const char* kActivityClass = "rollbound.host.GameActivity";
    static constexpr const char* kActivityField = "hostActivity";
    // Keys of the logging wrapper; the event key is the custom event's event-name key.
    static constexpr const char* kLogEventKey = CustomEvent::kEventNameKey;
    static constexpr const char* kLogParamsKey = "params";

    HalvexAndroidBridge() : className(kNativeClass) {}

    void initWithConfig(const OptText& fileContent) override;
    int tryLaunchOrOpenAppStore(const OptText& packageName, const OptText& className,
                                const std::optional<engine::Json>& dataDict) override;
    void enableSimpleMode() override;
    void setUmpWithIp(bool enable) override;
    void onResume() override;
    void onPause() override;
    void Log(const OptText& eventName, const std::optional<TextMap>& paramMap) override;
    void logThirdLevel(int level) override;
    void logThirdEvent(const OptText& eventname, const std::optional<TextMap>& paramMap) override;
    void logThirdEventWithCustomEvent(const CustomEvent* customEvent) override;
    StaticInfo GetStaticInfo() override;
    OptText GetUMPParameters() override;
    bool IsPrivacyOptionsRequired() override;
    void ShowPrivacyOptionsForm() override;
    void SetDebugGeography(int index) override;
    void SetWebAdListener() override;
    bool IsWebAdReady() override;
    void ShowUrl() override;
    void ShowAppOpenWithTimeout(float timeout) override;
    bool HasInterstitial(const OptText& adEntry) override;
    void ShowInterstitial(const OptText& adEntry) override;
    bool HasReward(const OptText& adEntry) override;
    void ShowReward(const OptText& adEntry) override;
    void ShowOrReShowBanner(BannerPosition pos) override;
    void HideBanner() override;
    void RemoveBanner() override;
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha) override;
    TextMap GetLoadingStatusSummary() override;
    bool isLogin() override;
    std::int64_t getGameAccountId() override;
    OptText getSessionToken() override;
    void Logout() override;
    void SignOut() override;
    void UploadRoleLogin(const OptText& serverId, const OptText& serverName, const OptText& roleId, const OptText& roleName) override;
    void autoLoginAsync(bool platformLogin) override;
    void checkLoginAsync() override;
    void loginWithTypeAsync(LoginType loginType) override;
    void bindWithTypeAsync(LoginType loginType) override;
    void unbindWithTypeAsync(LoginType loginType) override;
    void getUserInfoAsync() override;
    void getBindTransferCode() override;
    void generateTransferCode() override;
    void bindTransferCode(const OptText& transferCode) override;
    void bindTransferCodeAndReLogin(const OptText& transferCode) override;
    std::optional<ShopItemResult> getShopItems() override;
    void getShopItemsAsync() override;
    void startPayment(const OptText& itemId, const OptText& cpOrderId) override;
    void startPayment(const OptText& itemId, const OptText& cpOrderId, const std::optional<TextMap>& extraInfo) override;
    void oneStepPay(const OptText& itemId, const OptText& cpOrderId) override;
    void consumeItem(std::int64_t gameOrderId) override;
    void querySubscriptionAsync() override;
    void queryOneTimeItemAsync() override;
    void restorePurchases() override;
    void restorePurchasesWithCallback() override;
    void shareFacebookAsync(const OptText& url, const std::vector<std::uint8_t>& image) override;

    // The answer readers, exposed for their own tests.
    static int readLaunchAnswer(const OptText& answer);
    static std::int64_t readAccountId(const OptText& answer);
    static engine::Json textMapJson(const TextMap& map);

    const std::string className;

private:
    void callStatic(const char* method, const engine::native::NativeArgs& args = {}) const;
    bool callStaticBool(const char* method, const engine::native::NativeArgs& args = {}) const;
    OptText callStaticString(const char* method, const engine::native::NativeArgs& args = {}) const;
    static std::string logWrapper(const OptText& eventName, const std::optional<TextMap>& paramMap);
};

}  // namespace game
