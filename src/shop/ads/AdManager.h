#pragma once
// The one place through which the game loads and shows ads. It lives on its own object that survives
// scene switches, made on first access, with the in-game pausing tracker beside it.
//
// Each of the four formats has one adapter, chosen by the format's priority: a decimal number whose
// digits, read from the lowest, name the networks to try in turn. A load failure moves the format on to
// the next digit while a higher one remains. Around every full-screen show the manager raises
// AdActionEvent (Show when an ad is asked for, Hide once its outcome has been delivered, once per ad),
// marks the pausing source as an ad, and hands the caller its outcome on a later frame, never inside
// the network's report. Init activates the interstitial and rewarded formats only; banner and app-open
// get an adapter only through their own waterfall step.
//
// Outcomes a caller gets:
//   showInterstitialAd  no ad ready, or another interstitial up: finishCallback at once, no events;
//                       otherwise finishCallback one frame after the close or the failure, then Hide.
//   showRewardedVideo   no ad ready: nothing at all; a request while another rewarded ad is out:
//                       callback(false) one frame later, no events; otherwise callback(true) one frame
//                       after the reward (before the close, or within 0.2 s of game time after it), or
//                       callback(false) one frame after a failure or 0.2 s after a close without reward;
//                       Hide follows the outcome.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "src/core/events/AdFormat.h"
#include "src/shop/ads/AdNetworkAdapter.h"

namespace game {

class AdManager : public engine::Behaviour {
public:
    static constexpr int DEFAULT_BANNER_PRIORITY = 5;
    static constexpr int DEFAULT_INTERSTITIAL_PRIORITY = 5;
    static constexpr int DEFAULT_REWARDED_PRIORITY = 5;
    static constexpr int DEFAULT_APP_OPEN_PRIORITY = 5;
    static constexpr float kStartupDelaySeconds = 0.1f;
    static constexpr float kInitDelaySeconds = 0.1f;
    static constexpr float kInterstitialLoadDelay = 10;
    static constexpr float kRewardedLoadDelay = 5;
    static constexpr float kRewardCheckDelay = 0.2f;
    static constexpr float kResetPausingAfterClose = 0.5f;
    static constexpr float kDefaultAppOpenTimeout = 2.0f;
    static constexpr const char* kObjectName = "AdManager";

    static AdManager* instance();
    // Serves rewarded ads from this adapter from now on, in place of the network the priorities chose.
    void setRewardedAdapter(std::shared_ptr<AdNetworkAdapter> adapter);

    // Schedules the one-time init 0.1 s later; the init runs once however often it is scheduled.
    void startupInit();
    bool isInitialized() const { return initStarted; }

    static bool isInterstitialAdReady();
    static void loadInterstitialAd();
    static void showInterstitialAd(std::function<void()> finishCallback, std::optional<AdShowExtension> extension = std::nullopt);
    static bool isRewardedAdReady();
    static void loadRewarded();
    static void showRewardedVideo(std::function<void(bool)> callback, std::optional<AdShowExtension> extension = std::nullopt);
    // Game time (scaled, since start) of the last interstitial show that found an ad; 0 before any.
    static float lastTimeShowInterstitial();

    static void loadAndShowBannerAd(std::function<void()> onShow);
    static void displayBanner();
    static void hideBanner();
    static bool isBannerAdLoaded();
    static bool isAppOpenAdReady();
    static void showAppOpenAd(std::function<void()> finishCallback) { showAppOpenAd(kDefaultAppOpenTimeout, std::move(finishCallback)); }
    static void showAppOpenAd(float timeout, std::function<void()> finishCallback);

    // Skip mode: the start-up object's skipAllAds, or the development editor.
    static bool isSkipMode();

    std::function<void()> bannerShowCallback;
    bool initStarted = false;
    std::optional<std::string> interstitialNetwork, rewardedNetwork, bannerNetwork, appOpenNetwork;
    std::shared_ptr<AdNetworkAdapter> interstitialAdapter, rewardedAdapter, bannerAdapter, appOpenAdapter;
    std::function<void()> interstitialFinishCallback;
    std::function<void()> appOpenFinishCallback;
    int interstitialPriorityPlace = 1, rewardedPriorityPlace = 1, bannerPriorityPlace = 1, appOpenPriorityPlace = 1;
    int interstitialPriority = 0, rewardedPriority = 0, bannerPriority = 0, appOpenPriority = 0;
    bool bannerLoading = false;
    bool bannerLoaded = false;
    bool interstitialLoading = false;
    std::function<void(bool)> rewardedVideoCallback;
    // The rewarded ad now out, or the last one, has granted its reward.
    bool isGivenReward = false;

    void initInterstitialAd();
    void initRewardedAd();
    void initBannerAd();
    void initAppOpenAd();
    void onInterstitialAdCallback(AdCallbackResult result, const std::string& message);
    void onRewardedAdCallback(AdCallbackResult result, const std::string& message);
    void onBannerAdCallback(AdCallbackResult result, const std::string& message);
    void onAppOpenAdCallback(AdCallbackResult result, const std::string& message);

private:
    struct Slot {
        std::shared_ptr<AdNetworkAdapter>* adapter;
        std::optional<std::string>* network;
        int* priority;
        int* place;
        AdFormat format;
    };
    Slot slot(AdFormat format);

    void initAd();
    void initAdDelayed();
    void initFormat(AdFormat format);
    void shareAdapter(AdFormat format);
    static std::shared_ptr<AdNetworkAdapter> createAdapter(int networkId);
    void destroyAdapterIfUnused(const std::shared_ptr<AdNetworkAdapter>& adapter);
    // Waterfall: true when the format moved on to a further digit.
    bool stepWaterfall(AdFormat format, const std::string& error);

    void later(float seconds, std::function<void()> action);
    void nextFrame(std::function<void()> action) { later(0, std::move(action)); }
    void loadInterstitialDelayed();
    void loadRewardedAdDelayed();
    void interstitialAdFinishCallbackAsync();
    void rewardedAdCallbackAsync(bool isSuccess);
    void appOpenAdFinishCallbackAsync();
    void checkIsGivenReward();
    void deliverRewarded(bool isSuccess);
    void resetPausingSourceLater(float delay);
    static void setPausingSourceAd();

    float lastTimeShowInterstitial_ = 0;
    bool interstitialOut_ = false;
    bool rewardedOut_ = false;  // a rewarded ad's outcome is still to be delivered
    bool rewardedHidePending_ = false;
};

}  // namespace game
