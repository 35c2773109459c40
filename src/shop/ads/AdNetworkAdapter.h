#pragma once
// One ad network driven by the ad manager for up to four formats. The manager hands over one result
// callback per format in that format's init, then asks for loads, shows and readiness; readiness is
// answered at once, everything else later through the format's own callback. What a network does not
// override does nothing and answers not ready. After destroy() nothing more is reported.
#include "src/shop/ads/AdNetworkTypes.h"

namespace game {

class AdNetworkAdapter {
public:
    virtual ~AdNetworkAdapter() = default;

    virtual void destroy();
    virtual void hideBanner() {}
    virtual void loadAndShowBanner() {}
    virtual void showInterstitial() {}
    virtual void initInterstitial(AdResultCallback callback) { interstitialCallback = std::move(callback); }
    virtual void showAppOpen() {}
    virtual void initAppOpen(AdResultCallback callback) { appOpenCallback = std::move(callback); }
    virtual bool isAppOpenReady() { return false; }
    virtual void displayBanner() {}
    virtual void showAppOpen(float /*timeout*/) {}
    virtual void initRewarded(AdResultCallback callback) { rewardedCallback = std::move(callback); }
    virtual void loadAppOpen() {}
    virtual bool isRewardedReady() { return false; }
    virtual void loadInterstitial() {}
    virtual bool isInterstitialReady() { return false; }
    virtual void initBanner(AdResultCallback callback) { bannerCallback = std::move(callback); }
    virtual void loadRewarded() {}
    virtual void showRewarded() {}

    AdResultCallback interstitialCallback;
    AdResultCallback rewardedCallback;
    AdResultCallback bannerCallback;
    AdResultCallback appOpenCallback;

protected:
    // Calls the callback when it is set: a format never initialised, or destroyed, hears nothing.
    static void report(const AdResultCallback& callback, AdCallbackResult result, const std::string& message = {});
};

}  // namespace game
