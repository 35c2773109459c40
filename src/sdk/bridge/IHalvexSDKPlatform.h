#pragma once
// The one seam between the game and the maker's native SDK: its operations in slot order. Answers to
// requests come later as messages to the callback receiver.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "src/sdk/bridge/SdkRecords.h"

namespace game {

class IHalvexSDKPlatform {
public:
    using OptText = std::optional<std::string>;
    virtual ~IHalvexSDKPlatform() = default;

    virtual void initWithConfig(const OptText& fileContent) = 0;                                                  // 0
    virtual int tryLaunchOrOpenAppStore(const OptText& packageName, const OptText& className,
                                        const std::optional<engine::Json>& dataDict) = 0;                          // 1
    virtual void enableSimpleMode() = 0;                                                                          // 2
    virtual void setUmpWithIp(bool enable) = 0;                                                                   // 3
    virtual void onResume() = 0;                                                                                  // 4
    virtual void onPause() = 0;                                                                                   // 5
    virtual void Log(const OptText& eventName, const std::optional<TextMap>& paramMap) = 0;                       // 6
    virtual void logThirdLevel(int level) = 0;                                                                    // 7
    virtual void logThirdEvent(const OptText& eventname, const std::optional<TextMap>& paramMap) = 0;            // 8
    virtual void logThirdEventWithCustomEvent(const CustomEvent* customEvent) = 0;                                // 9
    virtual StaticInfo GetStaticInfo() = 0;                                                                       // 10
    virtual OptText GetUMPParameters() = 0;                                                                       // 11
    virtual bool IsPrivacyOptionsRequired() = 0;                                                                  // 12
    virtual void ShowPrivacyOptionsForm() = 0;                                                                    // 13
    virtual void SetDebugGeography(int index) = 0;                                                                // 14
    virtual void SetWebAdListener() = 0;                                                                          // 15
    virtual bool IsWebAdReady() = 0;                                                                              // 16
    virtual void ShowUrl() = 0;                                                                                   // 17
    virtual void ShowAppOpenWithTimeout(float timeout) = 0;                                                       // 18
    virtual bool HasInterstitial(const OptText& adEntry) = 0;                                                     // 19
    virtual void ShowInterstitial(const OptText& adEntry) = 0;                                                    // 20
    virtual bool HasReward(const OptText& adEntry) = 0;                                                           // 21
    virtual void ShowReward(const OptText& adEntry) = 0;                                                          // 22
    virtual void ShowOrReShowBanner(BannerPosition pos) = 0;                                                      // 23
    virtual void HideBanner() = 0;                                                                                // 24
    virtual void RemoveBanner() = 0;                                                                              // 25
    virtual void SetBannerBackgroundColor(float red, float green, float blue, float alpha) = 0;                   // 26
    virtual TextMap GetLoadingStatusSummary() = 0;                                                                // 27
    virtual bool isLogin() = 0;                                                                                   // 28
    virtual std::int64_t getGameAccountId() = 0;                                                                  // 29
    virtual OptText getSessionToken() = 0;                                                                        // 30
    virtual void Logout() = 0;                                                                                    // 31
    virtual void SignOut() = 0;                                                                                   // 32
    virtual void UploadRoleLogin(const OptText& serverId, const OptText& serverName, const OptText& roleId,
                                 const OptText& roleName) = 0;                                                    // 33
    virtual void autoLoginAsync(bool platformLogin) = 0;                                                          // 34
    virtual void checkLoginAsync() = 0;                                                                           // 35
    virtual void loginWithTypeAsync(LoginType loginType) = 0;                                                     // 36
    virtual void bindWithTypeAsync(LoginType loginType) = 0;                                                      // 37
    virtual void unbindWithTypeAsync(LoginType loginType) = 0;                                                    // 38
    virtual void getUserInfoAsync() = 0;                                                                          // 39
    virtual void getBindTransferCode() = 0;                                                                       // 40
    virtual void generateTransferCode() = 0;                                                                      // 41
    virtual void bindTransferCode(const OptText& transferCode) = 0;                                               // 42
    virtual void bindTransferCodeAndReLogin(const OptText& transferCode) = 0;                                     // 43
    virtual std::optional<ShopItemResult> getShopItems() = 0;                                                     // 44
    virtual void getShopItemsAsync() = 0;                                                                         // 45
    virtual void startPayment(const OptText& itemId, const OptText& cpOrderId) = 0;                               // 46
    virtual void startPayment(const OptText& itemId, const OptText& cpOrderId, const std::optional<TextMap>& extraInfo) = 0;  // 47
    virtual void oneStepPay(const OptText& itemId, const OptText& cpOrderId) = 0;                                 // 48
    virtual void consumeItem(std::int64_t gameOrderId) = 0;                                                       // 49
    virtual void querySubscriptionAsync() = 0;                                                                    // 50
    virtual void queryOneTimeItemAsync() = 0;                                                                     // 51
    virtual void restorePurchases() = 0;                                                                          // 52
    virtual void restorePurchasesWithCallback() = 0;                                                              // 53
    virtual void shareFacebookAsync(const OptText& url, const std::vector<std::uint8_t>& image) = 0;              // 54
};

// The failures the bridge raises when an answer does not read as promised.
class SdkTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class SdkFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
