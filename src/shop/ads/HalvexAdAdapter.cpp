/*
 * Carries the manager's calls to the ads facade and the facade's messages back to the manager. The
 * first init of any format registers this object for all four listener interfaces; from then on
 * each handled message becomes a result for its format's callback, and report() drops it when that
 * format has no callback. The full-screen formats share one showing flag: a show raises it, and
 * the end of the ad lowers it, as a rule through a delayed task. Banners leave the flag alone.
 */
#include "src/shop/ads/HalvexAdAdapter.h"

#include "engine/platform/Application.h"
#include "engine/routine/Routine.h"
#include "src/core/services/GameServices.h"
#include "src/sdk/bridge/HalvexAds.h"
#include "src/shop/ads/AdManager.h"

namespace game {
namespace {

// Held in the game services and not in the adapter, so the static isAdShowing() needs no adapter
// to answer.
struct AdShowingFlag {
    bool showing = false;
    std::uint64_t generation = 0;  // a later show outlives an earlier clearing task
};

AdShowingFlag& flag() { return GameServices::current().get<AdShowingFlag>(); }

engine::Routine clearLater(std::uint64_t generation) {
    co_await engine::realtimeSeconds(HalvexAdAdapter::kClearShowingSeconds);
    // The flag is lowered only if nothing has set it since this task began. Say an ad ends at
    // generation 1 and another show starts 0.2 s later, making it 2: the task wakes with 1, finds
    // 2 and leaves the new show's flag up.
    if (flag().generation == generation) flag().showing = false;
}

HalvexAds& ads() { return HalvexAdsHolder::instance(); }

}  // namespace

// Answers false when there are no services or the flag is not there yet, so it can be asked at any
// point of the game's life.
bool HalvexAdAdapter::isAdShowing() {
    GameServices* services = GameServices::find();
    const AdShowingFlag* f = services ? services->peek<AdShowingFlag>() : nullptr;
    return f && f->showing;
}

void HalvexAdAdapter::setAdShowing(bool showing) {
    flag().showing = showing;
    // Lowering the flag counts as a change too, so clearing tasks still waiting from before it do
    // nothing when they wake.
    ++flag().generation;
}

void HalvexAdAdapter::clearIsAdShowing() {
    // The generation is read now and handed to the task; read after the wait, it would match
    // whatever show was current by then. The task runs on the AdManager, which must exist at this
    // point.
    AdManager::instance()->startRoutine(clearLater(flag().generation));
}

void HalvexAdAdapter::registerListenersOnce() {
    if (listenersRegistered) return;
    // Set before the listeners are handed over, so a nested init during registration does not
    // register again.
    listenersRegistered = true;
    // The adapter must already be owned by a shared_ptr: shared_from_this() throws
    // std::bad_weak_ptr otherwise, for example when an init is called from a constructor.
    std::shared_ptr<HalvexAdAdapter> self = shared_from_this();
    ads().SetHalvexSDKAppOpenAdListener(self);
    ads().SetHalvexSDKRewardedVideoListener(self);
    ads().SetHalvexSDKInterstitialAdListener(self);
    ads().SetHalvexSDKBannerAdListener(self);
}

void HalvexAdAdapter::initInterstitial(AdResultCallback callback) {
    // The callback is stored before registering, so a message delivered during registration
    // already finds it. The other three inits keep the same order.
    AdNetworkAdapter::initInterstitial(std::move(callback));
    registerListenersOnce();
}
void HalvexAdAdapter::initRewarded(AdResultCallback callback) {
    AdNetworkAdapter::initRewarded(std::move(callback));
    registerListenersOnce();
}
void HalvexAdAdapter::initBanner(AdResultCallback callback) {
    AdNetworkAdapter::initBanner(std::move(callback));
    registerListenersOnce();
}
void HalvexAdAdapter::initAppOpen(AdResultCallback callback) {
    AdNetworkAdapter::initAppOpen(std::move(callback));
    registerListenersOnce();
}

bool HalvexAdAdapter::isInterstitialReady() { return ads().HasInterstitial(); }
bool HalvexAdAdapter::isRewardedReady() { return ads().HasReward(); }
// This does not ask the SDK whether an app-open ad is loaded; it only rules out the editor and a
// full-screen ad that is up or ended less than the clearing delay ago.
bool HalvexAdAdapter::isAppOpenReady() { return !engine::Application::isEditor() && !isAdShowing(); }

void HalvexAdAdapter::loadRewarded() {
    // An ad that is already there is reported inside this call, so the callback must be ready to
    // run before loadRewarded() returns. With none there, nothing is reported now and the answer
    // comes later through the loaded or load-failed message.
    if (isRewardedReady()) report(rewardedCallback, AdCallbackResult::LoadSucceeded);
}

void HalvexAdAdapter::showInterstitial() {
    // The flag goes up before the SDK is called. If the SDK reported a play failure inside the
    // call and the flag were raised afterwards, the clearing task would hold the older generation
    // and the flag would stay up. The rewarded and timed app-open shows follow the same order.
    setAdShowing(true);
    ads().ShowInterstitial(kSdkDefaultText);
}
void HalvexAdAdapter::showRewarded() {
    setAdShowing(true);
    ads().ShowReward(kSdkDefaultText);
}
void HalvexAdAdapter::showAppOpen(float timeout) {
    setAdShowing(true);
    ads().ShowAppOpenWithTimeout(timeout);
}
void HalvexAdAdapter::showAppOpen() { setAdShowing(true); }

void HalvexAdAdapter::displayBanner() { ads().ShowOrReShowBanner(BannerPosition::BOTTOM); }
void HalvexAdAdapter::loadAndShowBanner() { ads().ShowOrReShowBanner(BannerPosition::BOTTOM); }
void HalvexAdAdapter::hideBanner() { ads().HideBanner(); }

void HalvexAdAdapter::onInterstitialAdClose(const std::string&, const CallbackInfo&) {
    report(interstitialCallback, AdCallbackResult::Closed);
    clearIsAdShowing();
}
void HalvexAdAdapter::onInterstitialAdLoaded(const std::string&, const CallbackInfo&) {
    report(interstitialCallback, AdCallbackResult::LoadSucceeded);
}
// Loading never raised the flag, so a failed load does not lower it.
void HalvexAdAdapter::onInterstitialAdLoadFailed(const std::string&, int, const std::string& errorMsg) {
    report(interstitialCallback, AdCallbackResult::LoadFailed, errorMsg);
}
// A failed play ends the show just as a close does. Without the clearing here, isAppOpenReady()
// would keep answering false until some later full-screen ad ended.
void HalvexAdAdapter::onInterstitialAdPlayFail(const std::string&, int, const std::string& errorMsg) {
    report(interstitialCallback, AdCallbackResult::ShowFailed, errorMsg);
    clearIsAdShowing();
}

void HalvexAdAdapter::onRewardedVideoAdPlayFail(const std::string&, const std::string&, const std::string& message) {
    report(rewardedCallback, AdCallbackResult::ShowFailed, message);
    clearIsAdShowing();
}
void HalvexAdAdapter::onRewardedVideoAdPlayClosed(const std::string&, const CallbackInfo&) {
    report(rewardedCallback, AdCallbackResult::Closed);
    clearIsAdShowing();
}
void HalvexAdAdapter::onRewardedVideoAdLoaded(const std::string&, const CallbackInfo&) {
    report(rewardedCallback, AdCallbackResult::LoadSucceeded);
}
void HalvexAdAdapter::onRewardedVideoAdLoadFailed(const std::string&, int, const std::string& errorMsg) {
    report(rewardedCallback, AdCallbackResult::LoadFailed, errorMsg);
}
// The reward is not the end of the ad: the flag stays up until the closed message arrives.
void HalvexAdAdapter::onReward(const std::string&, const CallbackInfo&) { report(rewardedCallback, AdCallbackResult::Rewarded); }

void HalvexAdAdapter::onAdImpress(const std::string&, const CallbackInfo&) { report(bannerCallback, AdCallbackResult::ShowSucceeded); }
void HalvexAdAdapter::onAdLoaded(const std::string&, const CallbackInfo&) { report(bannerCallback, AdCallbackResult::LoadSucceeded); }
void HalvexAdAdapter::onAdLoadFailed(const std::string&, int, const std::string& errorMsg) {
    report(bannerCallback, AdCallbackResult::LoadFailed, errorMsg);
}

void HalvexAdAdapter::onAppOpenAdTimeout(const std::string&) {
    // A timeout lowers the flag at once instead of after the delay, so the callback below already
    // sees isAdShowing() as false.
    setAdShowing(false);
    report(appOpenCallback, AdCallbackResult::ShowFailed);
    setAdShowing(false);
}
void HalvexAdAdapter::onAppOpenAdShow(const std::string&, const CallbackInfo&) { report(appOpenCallback, AdCallbackResult::ShowSucceeded); }
void HalvexAdAdapter::onAppOpenAdClose(const std::string&, const CallbackInfo&) {
    report(appOpenCallback, AdCallbackResult::Closed);
    clearIsAdShowing();
}
void HalvexAdAdapter::onAppOpenAdLoaded(const std::string&, const CallbackInfo&) { report(appOpenCallback, AdCallbackResult::LoadSucceeded); }
void HalvexAdAdapter::onAppOpenAdLoadFailed(const std::string&, int, const std::string& errorMsg) {
    report(appOpenCallback, AdCallbackResult::LoadFailed, errorMsg);
}

}  // namespace game
