/*
 * Splits ad traffic into two directions. Requests go out through HalvexAds to the platform with no
 * checks or state in between, while events come back through the listener slots, which the getters
 * expose. Setting a listener fills its slot and nothing more, except for web ads, where the
 * platform is told as well. A listener should be in place before the ad is requested, since events
 * are not stored here for a later one.
 */
#pragma once
// The game's access to the native SDK's ads: readiness and show requests go to the platform; one
// listener slot per ad kind is read by the callback receiver. Listeners are shared: a slot keeps its
// listener alive until another replaces it.
#include <functional>
#include <memory>
#include <string>

#include "src/sdk/bridge/HalvexAdListeners.h"
#include "src/sdk/bridge/IHalvexSDKPlatform.h"

namespace game {

// The narrower view of the ads: it covers rewarded, interstitial and banner ads. Web and app-open
// ads, the banner colour and the readiness checks for a named entry are reached through HalvexAds
// itself.
class ISimpleSDKAds {
public:
    virtual ~ISimpleSDKAds() = default;
    virtual void SetHalvexSDKRewardedVideoListener(std::shared_ptr<HalvexSDKRewardedVideoListener> listener) = 0;
    virtual void SetHalvexSDKInterstitialAdListener(std::shared_ptr<HalvexSDKInterstitialAdListener> listener) = 0;
    virtual void SetHalvexSDKBannerAdListener(std::shared_ptr<HalvexSDKBannerAdListener> listener) = 0;
    // Takes no entry, though ShowReward does; HalvexAds answers it for the default entry text.
    virtual bool HasReward() = 0;
    virtual void ShowReward(const std::string& adEntry) = 0;
    virtual bool HasInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& adEntry) = 0;
    virtual void ShowOrReShowBanner(BannerPosition pos) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual TextMap GetLoadingStatusSummary() = 0;
};

// Keeps no record of which ads are loaded or showing; each readiness question is put to the
// platform anew.
class HalvexAds : public ISimpleSDKAds {
public:
    using AdvertisingActiveListener = std::function<void(const std::string&)>;

    // The platform is borrowed, not owned, and must outlive this object.
    explicit HalvexAds(IHalvexSDKPlatform& platform) : platform(&platform) {}

    // Forwards to the overload below with the SDK's default text. To ask about the entry that will
    // be shown, use that overload with the same text as ShowReward.
    bool HasReward() override { return HasReward(kSdkDefaultText); }
    bool HasReward(const std::string& adEntry) { return platform->HasReward(adEntry); }
    void ShowReward(const std::string& adEntry) override { platform->ShowReward(adEntry); }
    // The same pairing as for rewarded ads: no argument means the default entry text.
    bool HasInterstitial() override { return HasInterstitial(kSdkDefaultText); }
    bool HasInterstitial(const std::string& adEntry) { return platform->HasInterstitial(adEntry); }
    void ShowInterstitial(const std::string& adEntry) override { platform->ShowInterstitial(adEntry); }

    void ShowOrReShowBanner(BannerPosition pos) override { platform->ShowOrReShowBanner(pos); }
    void HideBanner() override { platform->HideBanner(); }
    void RemoveBanner() override { platform->RemoveBanner(); }
    // The components are passed on as given, without clamping.
    void SetBannerBackgroundColor(float r, float g, float b, float a) { platform->SetBannerBackgroundColor(r, g, b, a); }
    void ShowAppOpenWithTimeout(float timeout) { platform->ShowAppOpenWithTimeout(timeout); }

    void SethalvexSDKWebAdListener(std::shared_ptr<HalvexSDKWebAdListener> halvexSDKWebAdListener) {
        // Stored before the platform is told, so an event raised during that call already finds
        // the new listener. The platform is told on each call, even when the listener is null.
        webAdListener = std::move(halvexSDKWebAdListener);
        platform->SetWebAdListener();
    }
    bool IsWebAdReady() { return platform->IsWebAdReady(); }
    void ShowUrl() { platform->ShowUrl(); }
    TextMap GetLoadingStatusSummary() override { return platform->GetLoadingStatusSummary(); }

    // Replaces the slot without telling the platform; passing null leaves the slot empty. The
    // interstitial, banner and app-open setters below work the same way.
    void SetHalvexSDKRewardedVideoListener(std::shared_ptr<HalvexSDKRewardedVideoListener> l) override { rewardedVideoListener = std::move(l); }
    void SetHalvexSDKInterstitialAdListener(std::shared_ptr<HalvexSDKInterstitialAdListener> l) override { interstitialAdListener = std::move(l); }
    void SetHalvexSDKBannerAdListener(std::shared_ptr<HalvexSDKBannerAdListener> l) override { bannerAdListener = std::move(l); }
    void SetHalvexSDKAppOpenAdListener(std::shared_ptr<HalvexSDKAppOpenAdListener> l) { appOpenAdListener = std::move(l); }
    // Holds a plain function, not a shared listener object; an empty one clears the slot.
    void SetAdvertisingActiveListenter(AdvertisingActiveListener action) { advertisingActiveListener = std::move(action); }

    // These getters return a reference to the slot itself, so a later setter changes what it
    // shows. Copy the shared pointer before calling a listener that may replace itself, or it
    // could be destroyed during its own call. The slot may be empty, so test it first.
    const std::shared_ptr<HalvexSDKRewardedVideoListener>& GetHalvexSDKRewardedVideoListener() const { return rewardedVideoListener; }
    const std::shared_ptr<HalvexSDKInterstitialAdListener>& GetHalvexSDKInterstitialAdListener() const { return interstitialAdListener; }
    const std::shared_ptr<HalvexSDKBannerAdListener>& GetHalvexSDKBannerAdListener() const { return bannerAdListener; }
    const std::shared_ptr<HalvexSDKAppOpenAdListener>& GetHalvexSDKAppOpenAdListener() const { return appOpenAdListener; }
    const std::shared_ptr<HalvexSDKWebAdListener>& getHalvexSDKWebAdListener() const { return webAdListener; }
    // May be an empty function, and calling that throws std::bad_function_call.
    const AdvertisingActiveListener& GetAdvertisingActiveListener() const { return advertisingActiveListener; }

private:
    IHalvexSDKPlatform* platform;
    AdvertisingActiveListener advertisingActiveListener;
    std::shared_ptr<HalvexSDKWebAdListener> webAdListener;
    std::shared_ptr<HalvexSDKAppOpenAdListener> appOpenAdListener;
    std::shared_ptr<HalvexSDKBannerAdListener> bannerAdListener;
    std::shared_ptr<HalvexSDKInterstitialAdListener> interstitialAdListener;
    std::shared_ptr<HalvexSDKRewardedVideoListener> rewardedVideoListener;
};

// The world's one ads facade, made on first use over the holder's platform.
class HalvexAdsHolder {
public:
    // Not meant to be created: the class only gives the static accessor a place.
    HalvexAdsHolder() = delete;
    static HalvexAds& instance();
};

}  // namespace game
