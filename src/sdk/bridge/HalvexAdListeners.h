/*
 * Pure interfaces without state: an implementation must define every method of the listener it
 * derives from, even for events it ignores. Events of unit-based ads name the unit, and most add a
 * CallbackInfo with the details, while failures give a code and a message instead. Web ads name no
 * unit. Arguments come by const reference, so a listener that needs them after the call should
 * copy them.
 */
#pragma once
// The listener of each ad kind, called by the callback receiver when the native SDK reports an ad event.
#include <string>

#include "src/sdk/callback/CallbackInfo.h"

namespace game {

// Earning the reward and closing the ad are separate events, so a reward should be granted from
// onReward and not inferred from the close.
class HalvexSDKRewardedVideoListener {
public:
    virtual ~HalvexSDKRewardedVideoListener() = default;
    virtual void onRewardedVideoAdPlayStart(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    // The code is a text here, whereas the load failure below gives it as an int.
    virtual void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code, const std::string& message) = 0;
    virtual void onRewardedVideoAdPlayClosed(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdPlayClicked(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) = 0;
    virtual void onReward(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
};

// Load and play failures have the same parameters, so only the method tells which stage failed.
class HalvexSDKInterstitialAdListener {
public:
    virtual ~HalvexSDKInterstitialAdListener() = default;
    virtual void onInterstitialAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) = 0;
    virtual void onInterstitialAdPlayFail(const std::string& unitId, int errorCode, const std::string& errorMsg) = 0;
};

// Has no close or play-failure event; a banner reports impressions, clicks and the result of
// loading.
class HalvexSDKBannerAdListener {
public:
    virtual ~HalvexSDKBannerAdListener() = default;
    virtual void onAdImpress(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) = 0;
};

class HalvexSDKAppOpenAdListener {
public:
    virtual ~HalvexSDKAppOpenAdListener() = default;
    // Carries the unit id alone, with neither a CallbackInfo nor an error code. It is separate
    // from the load failure below.
    virtual void onAppOpenAdTimeout(const std::string& unitId) = 0;
    virtual void onAppOpenAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoadFailed(const std::string& unitId, int errorCode, const std::string& errorMsg) = 0;
};

// Failures carry only a message and the reward only a text; there is no error code to branch on.
class HalvexSDKWebAdListener {
public:
    virtual ~HalvexSDKWebAdListener() = default;
    virtual void onWebAdLoaded() = 0;
    virtual void onWebAdLoadFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdClose() = 0;
    virtual void onWebAdPlayStart() = 0;
    virtual void onWebAdPlayFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdReward(const std::string& msg) = 0;
};

}  // namespace game
