#pragma once
// The adapter of network Cps, the maker's SDK: it asks the ads facade whether an ad is available, asks it
// to show one and is the facade's listener for all four formats, turning each message into a result for
// the format's callback. The SDK loads interstitial and rewarded ads by itself.
//
// isAdShowing is one flag for the whole world (kept in the game's services): set when a full-screen ad is
// asked for, cleared 0.5 s of real time after that ad has gone (closed, failed or timed out), so that an
// app-open ad is never stacked on another full-screen ad and never refused for good after one.
#include <memory>

#include "src/sdk/bridge/HalvexAdListeners.h"
#include "src/shop/ads/AdNetworkAdapter.h"

namespace game {

class HalvexAdAdapter : public AdNetworkAdapter,
                        public HalvexSDKInterstitialAdListener,
                        public HalvexSDKRewardedVideoListener,
                        public HalvexSDKBannerAdListener,
                        public HalvexSDKAppOpenAdListener,
                        public std::enable_shared_from_this<HalvexAdAdapter> {
public:
    static constexpr double kClearShowingSeconds = 0.5;

    static bool isAdShowing();

    void initInterstitial(AdResultCallback callback) override;
    void initRewarded(AdResultCallback callback) override;
    void initBanner(AdResultCallback callback) override;
    void initAppOpen(AdResultCallback callback) override;
    bool isInterstitialReady() override;
    bool isRewardedReady() override;
    bool isAppOpenReady() override;
    void loadInterstitial() override {}
    void loadRewarded() override;
    void showInterstitial() override;
    void showRewarded() override;
    void showAppOpen(float timeout) override;
    void showAppOpen() override;
    void displayBanner() override;
    void loadAndShowBanner() override;
    void hideBanner() override;

    void onInterstitialAdShow(const std::string&, const CallbackInfo&) override {}
    void onInterstitialAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onInterstitialAdClick(const std::string&, const CallbackInfo&) override {}
    void onInterstitialAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onInterstitialAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) override;
    void onInterstitialAdPlayFail(const std::string& unitId, int errorCode, const std::string& errorMsg) override;

    void onRewardedVideoAdPlayStart(const std::string&, const CallbackInfo&) override {}
    void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code, const std::string& message) override;
    void onRewardedVideoAdPlayClosed(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdPlayClicked(const std::string&, const CallbackInfo&) override {}
    void onRewardedVideoAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onRewardedVideoAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) override;
    void onReward(const std::string& unitId, const CallbackInfo& callbackInfo) override;

    void onAdImpress(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAdClick(const std::string&, const CallbackInfo&) override {}
    void onAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) override;

    void onAppOpenAdTimeout(const std::string& unitId) override;
    void onAppOpenAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAppOpenAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAppOpenAdClick(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) override;
    void onAppOpenAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) override;

    bool listenersRegistered = false;

private:
    void registerListenersOnce();
    static void setAdShowing(bool showing);
    static void clearIsAdShowing();
};

}  // namespace game
