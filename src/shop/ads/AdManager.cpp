/*
 * Takes the four ad formats through common steps: start-up picks an adapter by priority digit, a
 * show stores the caller's callback and calls the adapter, and the adapter reports back through
 * the on...AdCallback methods. Those put outcomes and waterfall steps off to a later frame, where
 * a failed load may move on to the next network and a finished show hands out the stored callback.
 * Formats on the same network share an adapter, so one format's step must not destroy what another
 * still uses.
 */
#include "src/shop/ads/AdManager.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/time/Time.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/sdk/analytics/AnalyticsHelper.h"
#include "src/shop/ads/HalvexAdAdapter.h"
#include "src/shop/ads/IngamePausingTracker.h"
#include "src/core/services/StartupState.h"

namespace game {
namespace {

using Action = AdActionEvent::AdAction;

}  // namespace

// ---------------------------------------------------------------- the manager and its start-up

AdManager* AdManager::instance() {
    if (AdManager* manager = SingletonSlot<AdManager>::instance()) return manager;
    engine::GameObject* object = engine::GameObject::create(kObjectName);
    engine::Object::dontDestroyOnLoad(object);
    auto* made = object->addComponent<AdManager>();
    SingletonSlot<AdManager>::claim(made, SingletonRule::FirstWins);
    // The tracker must have started before the first ad; the manager is made at start-up.
    if (!SingletonSlot<IngamePausingTracker>::instance()) object->addComponent<IngamePausingTracker>();
    return made;
}

void AdManager::startupInit() {
    // The Ref reads as null once the manager is gone, so a callback that fires after that does
    // nothing.
    engine::Ref<AdManager> self(this);
    CommonUtils::scheduledCallback(kStartupDelaySeconds, [self] {
        if (AdManager* manager = self.get()) manager->initAd();
    });
}

void AdManager::initAd() {
    // The flag goes up before the second delay, so isInitialized() turns true about 0.1 s before
    // the adapters are made.
    if (initStarted) return;
    initStarted = true;
    later(kInitDelaySeconds, [this] { initAdDelayed(); });
}

void AdManager::initAdDelayed() {
    // The priorities must be set before the init calls, as initFormat would read their initial 0
    // as "no network". Counted from startupInit this runs after 0.1 + 0.1 = 0.2 s; the first
    // rewarded load follows at about 5.2 s and the first interstitial load at about 10.2 s, unless
    // one was asked for by then.
    interstitialPriority = DEFAULT_INTERSTITIAL_PRIORITY;
    rewardedPriority = DEFAULT_REWARDED_PRIORITY;
    bannerPriority = DEFAULT_BANNER_PRIORITY;
    appOpenPriority = DEFAULT_APP_OPEN_PRIORITY;
    initInterstitialAd();
    initRewardedAd();
    loadRewardedAdDelayed();
    loadInterstitialDelayed();
}

void AdManager::later(float seconds, std::function<void()> action) {
    ComponentExtensions::invokeDelayed(this, seconds, std::move(action));
}

bool AdManager::isSkipMode() {
    const StartupState* init = StartupState::instance();
    return (init && init->skipAllAds) || engine::Application::isEditor();
}

// ---------------------------------------------------------------- network order and waterfall

AdManager::Slot AdManager::slot(AdFormat format) {
    // The slot points at the format's own fields, so the common steps below write straight into
    // the manager.
    switch (format) {
        case AdFormat::Interstitial:
            return {&interstitialAdapter, &interstitialNetwork, &interstitialPriority, &interstitialPriorityPlace, format};
        case AdFormat::Rewarded: return {&rewardedAdapter, &rewardedNetwork, &rewardedPriority, &rewardedPriorityPlace, format};
        case AdFormat::Banner: return {&bannerAdapter, &bannerNetwork, &bannerPriority, &bannerPriorityPlace, format};
        case AdFormat::AppOpen: break;
    }
    return {&appOpenAdapter, &appOpenNetwork, &appOpenPriority, &appOpenPriorityPlace, AdFormat::AppOpen};
}

std::shared_ptr<AdNetworkAdapter> AdManager::createAdapter(int networkId) {
    // One network id has an adapter here; for the rest the null result makes initFormat stop. A
    // further network needs its own case.
    if (networkId == static_cast<int>(AdNetworkId::Cps)) return std::make_shared<HalvexAdAdapter>();
    return nullptr;
}

void AdManager::initInterstitialAd() { initFormat(AdFormat::Interstitial); }
void AdManager::initRewardedAd() { initFormat(AdFormat::Rewarded); }

void AdManager::setRewardedAdapter(std::shared_ptr<AdNetworkAdapter> adapter) {
    rewardedAdapter = std::move(adapter);
    if (!rewardedAdapter) return;
    engine::Ref<AdManager> self(this);
    rewardedAdapter->initRewarded([self](AdCallbackResult r, const std::string& m) {
        if (AdManager* manager = self.get()) manager->onRewardedAdCallback(r, m);
    });
}
void AdManager::initBannerAd() { initFormat(AdFormat::Banner); }
void AdManager::initAppOpenAd() { initFormat(AdFormat::AppOpen); }

void AdManager::initFormat(AdFormat format) {
    Slot s = slot(format);
    // With priority 35 and place 1 the digit is 35 / 1 % 10 = 5; after one waterfall step place is
    // 10 and 35 / 10 % 10 = 3. A digit of 0 leaves the format without an adapter.
    const int digit = (*s.priority / *s.place) % 10;
    if (digit < 1) {
        s.adapter->reset();
        return;
    }
    std::shared_ptr<AdNetworkAdapter> made = createAdapter(digit);
    // The slot keeps what it held; after a waterfall step that is no adapter, since stepWaterfall
    // has cleared it.
    if (!made) return;
    *s.network = enumName(static_cast<AdNetworkId>(digit));
    *s.adapter = std::move(made);
    // Runs after the network name is set, which it compares, and before the callbacks are
    // registered: on a match the slot's new adapter is dropped for the shared one, and that one
    // must get the callback.
    shareAdapter(format);

    engine::Ref<AdManager> self(this);
    AdNetworkAdapter& adapter = **s.adapter;
    switch (format) {
        case AdFormat::Interstitial:
            adapter.initInterstitial([self](AdCallbackResult r, const std::string& m) {
                if (AdManager* manager = self.get()) manager->onInterstitialAdCallback(r, m);
            });
            break;
        case AdFormat::Rewarded:
            adapter.initRewarded([self](AdCallbackResult r, const std::string& m) {
                if (AdManager* manager = self.get()) manager->onRewardedAdCallback(r, m);
            });
            break;
        case AdFormat::Banner:
            adapter.initBanner([self](AdCallbackResult r, const std::string& m) {
                if (AdManager* manager = self.get()) manager->onBannerAdCallback(r, m);
            });
            break;
        case AdFormat::AppOpen:
            adapter.initAppOpen([self](AdCallbackResult r, const std::string& m) {
                if (AdManager* manager = self.get()) manager->onAppOpenAdCallback(r, m);
            });
            break;
    }
    engine::Debug::log("AdManager: " + enumName(format) + " served by " + s.network->value_or(""));
}

// Formats of one network share one adapter object; the first match in the format's order wins.
void AdManager::shareAdapter(AdFormat format) {
    static constexpr AdFormat kInterstitialOrder[] = {AdFormat::Rewarded, AdFormat::Banner};
    static constexpr AdFormat kRewardedOrder[] = {AdFormat::Interstitial, AdFormat::Banner};
    static constexpr AdFormat kBannerOrder[] = {AdFormat::Interstitial, AdFormat::Rewarded};
    static constexpr AdFormat kAppOpenOrder[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner};
    std::span<const AdFormat> order;
    switch (format) {
        case AdFormat::Interstitial: order = kInterstitialOrder; break;
        case AdFormat::Rewarded: order = kRewardedOrder; break;
        case AdFormat::Banner: order = kBannerOrder; break;
        case AdFormat::AppOpen: order = kAppOpenOrder; break;
    }
    Slot s = slot(format);
    for (AdFormat other : order) {
        Slot o = slot(other);
        // A cleared slot keeps its old network name, so the adapter is tested as well. At start-up
        // the interstitial finds the other slots empty and keeps its own adapter; the rewarded
        // format, if its digit is the same, then takes the interstitial's.
        if (!*o.adapter || *o.network != *s.network) continue;
        *s.adapter = *o.adapter;
        if (format == AdFormat::Rewarded && other == AdFormat::Interstitial)
            engine::Debug::log("AdManager: rewarded shares the adapter of " + interstitialNetwork.value_or(""));
        return;
    }
}

void AdManager::destroyAdapterIfUnused(const std::shared_ptr<AdNetworkAdapter>& adapter) {
    if (!adapter) return;
    int users = 0;
    for (const auto* field : {&interstitialAdapter, &rewardedAdapter, &bannerAdapter, &appOpenAdapter})
        if (*field == adapter) ++users;
    if (users <= 1) adapter->destroy();
}

bool AdManager::stepWaterfall(AdFormat format, const std::string& error) {
    Slot s = slot(format);
    // Logged before the step, while the slot still names the network that failed; a failure with
    // no network left to try is logged too.
    AnalyticsHelper::logEventLoadAdFailed(*s.network, enumName(format), error);
    // Tests for digits above the current one: priority 35 at place 1 gives 35 / 10 = 3, so the
    // format moves on; at place 10 it gives 35 / 100 = 0, so the adapter stays and the result is
    // false.
    if (*s.priority / (*s.place * 10) == 0) return false;
    std::shared_ptr<AdNetworkAdapter> old = *s.adapter;
    // Must come before the reset, because the user count includes this slot. An adapter shared by
    // two formats counts 2 and is kept; after the reset it would count 1 and be destroyed under
    // the other format.
    destroyAdapterIfUnused(old);
    s.adapter->reset();
    *s.place *= 10;
    initFormat(format);
    return true;
}

// ---------------------------------------------------------------- interstitial

bool AdManager::isInterstitialAdReady() {
    AdManager* m = instance();
    return m->interstitialAdapter && m->interstitialAdapter->isInterstitialReady();
}

void AdManager::loadInterstitialAd() {
    AdManager* m = instance();
    if (!m->interstitialAdapter || m->interstitialLoading) return;
    // Set before the adapter is called, so that a success reported from inside loadInterstitial()
    // can clear it and is not overwritten.
    m->interstitialLoading = true;
    m->interstitialAdapter->loadInterstitial();
}

void AdManager::loadInterstitialDelayed() {
    later(kInterstitialLoadDelay, [this] {
        // Checked again when the delay is over, since the game may have started or finished a load
        // meanwhile.
        if (!interstitialLoading && !isInterstitialAdReady()) loadInterstitialAd();
    });
}

float AdManager::lastTimeShowInterstitial() { return instance()->lastTimeShowInterstitial_; }

void AdManager::showInterstitialAd(std::function<void()> finishCallback, std::optional<AdShowExtension> extension) {
    AdManager* m = instance();
    // A forced or skipped ad does not reach the adapter: its result goes straight to the report
    // handler. In skip mode that is Closed, so finishCallback and Hide follow one frame later as
    // after a real ad.
    if (extension || isSkipMode()) {
        m->lastTimeShowInterstitial_ = engine::Time::time();
        m->interstitialFinishCallback = std::move(finishCallback);
        AdActionEvent::trigger(Action::Show, AdFormat::Interstitial);
        m->onInterstitialAdCallback(extension ? extension->forcedResult : AdCallbackResult::Closed, {});
        return;
    }
    // One interstitial at a time: a request while one is up is finished at once, as with no ad.
    if (!isInterstitialAdReady() || m->interstitialOut_) {
        if (finishCallback) finishCallback();
        return;
    }
    // Raised before the Show event, so a listener that asks for another interstitial is finished
    // at once and cannot replace the stored callback.
    m->interstitialOut_ = true;
    m->interstitialFinishCallback = std::move(finishCallback);
    AdActionEvent::trigger(Action::Show, AdFormat::Interstitial);
    setPausingSourceAd();
    m->interstitialAdapter->showInterstitial();
    m->lastTimeShowInterstitial_ = engine::Time::time();
    AnalyticsHelper::logEventShowAd(m->interstitialNetwork, enumName(AdFormat::Interstitial));
}

void AdManager::onInterstitialAdCallback(AdCallbackResult result, const std::string& message) {
    switch (result) {
        case AdCallbackResult::LoadFailed:
            // Waits a frame because the step may destroy the adapter whose report is still
            // running; the message is copied, as the reference may not last that long. After a
            // step the loading flag must be lowered, or the delayed load would be refused.
            nextFrame([this, message] {
                if (!stepWaterfall(AdFormat::Interstitial, message)) return;
                interstitialLoading = false;
                loadInterstitialDelayed();
            });
            return;
        case AdCallbackResult::LoadSucceeded: interstitialLoading = false; return;
        case AdCallbackResult::ShowFailed:
            interstitialAdFinishCallbackAsync();
            resetPausingSourceLater(0);
            return;
        case AdCallbackResult::Closed:
            interstitialAdFinishCallbackAsync();
            loadInterstitialDelayed();
            resetPausingSourceLater(kResetPausingAfterClose);
            return;
        case AdCallbackResult::ShowSucceeded:
        case AdCallbackResult::Rewarded: return;
    }
}

void AdManager::interstitialAdFinishCallbackAsync() {
    nextFrame([this] {
        // The flag is lowered and the callback taken out of its field before the call, so finish
        // may ask for another interstitial without losing the callback that request stores. The
        // field is emptied explicitly because a moved-from std::function has no specified content.
        interstitialOut_ = false;
        std::function<void()> finish = std::move(interstitialFinishCallback);
        interstitialFinishCallback = nullptr;
        if (finish) finish();
        AdActionEvent::trigger(Action::Hide, AdFormat::Interstitial);
    });
}

// ---------------------------------------------------------------- rewarded

bool AdManager::isRewardedAdReady() {
    if (isSkipMode()) return true;
    AdManager* m = instance();
    return m->rewardedAdapter && m->rewardedAdapter->isRewardedReady();
}

void AdManager::loadRewarded() {
    AdManager* m = instance();
    // No loading flag guards this, unlike the interstitial load, so repeated calls reach the
    // adapter.
    if (m->rewardedAdapter) m->rewardedAdapter->loadRewarded();
}

void AdManager::loadRewardedAdDelayed() {
    later(kRewardedLoadDelay, [] { loadRewarded(); });
}

void AdManager::showRewardedVideo(std::function<void(bool)> callback, std::optional<AdShowExtension> extension) {
    AdManager* m = instance();
    // One rewarded ad at a time; a caller is never dropped unanswered while another waits.
    if (m->rewardedOut_) {
        // Put off a frame so that the caller does not get its answer inside its own request.
        if (callback) m->nextFrame([callback] { callback(false); });
        return;
    }
    // Tested before skip mode, so a forced result also holds there. With isGivenReward cleared
    // first, a forced Closed ends in callback(false) through the 0.2 s check, while a forced
    // Rewarded gives callback(true) on the next frame.
    if (extension) {
        m->isGivenReward = false;
        m->rewardedVideoCallback = std::move(callback);
        m->rewardedOut_ = m->rewardedHidePending_ = true;
        AdActionEvent::trigger(Action::Show, AdFormat::Rewarded);
        m->onRewardedAdCallback(extension->forcedResult, {});
        return;
    }
    if (isSkipMode()) {
        m->rewardedVideoCallback = std::move(callback);
        m->rewardedOut_ = m->rewardedHidePending_ = true;
        AdActionEvent::trigger(Action::Show, AdFormat::Rewarded);
        m->isGivenReward = true;
        m->rewardedAdCallbackAsync(true);
        return;
    }
    if (!isRewardedAdReady()) return;
    m->isGivenReward = false;
    m->rewardedVideoCallback = std::move(callback);
    // Both flags go up before the Show event: a listener that asks for a second rewarded ad is
    // turned away, and the delivery knows that it owes one Hide.
    m->rewardedOut_ = m->rewardedHidePending_ = true;
    AdActionEvent::trigger(Action::Show, AdFormat::Rewarded);
    setPausingSourceAd();
    m->rewardedAdapter->showRewarded();
    AnalyticsHelper::logEventShowAd(m->rewardedNetwork, enumName(AdFormat::Rewarded));
}

void AdManager::onRewardedAdCallback(AdCallbackResult result, const std::string& message) {
    switch (result) {
        case AdCallbackResult::LoadFailed:
            nextFrame([this, message] {
                if (stepWaterfall(AdFormat::Rewarded, message)) loadRewardedAdDelayed();
            });
            return;
        case AdCallbackResult::LoadSucceeded: nextFrame([] {}); return;
        case AdCallbackResult::ShowFailed:
            rewardedAdCallbackAsync(false);
            resetPausingSourceLater(0);
            return;
        case AdCallbackResult::Closed:
            loadRewarded();
            resetPausingSourceLater(kResetPausingAfterClose);
            checkIsGivenReward();
            return;
        case AdCallbackResult::Rewarded:
            // Set at once, not in the delayed delivery, so that a close check due in the same
            // frame already sees the reward.
            isGivenReward = true;
            rewardedAdCallbackAsync(true);
            return;
        case AdCallbackResult::ShowSucceeded: return;
    }
}

void AdManager::rewardedAdCallbackAsync(bool isSuccess) {
    nextFrame([this, isSuccess] { deliverRewarded(isSuccess); });
}

void AdManager::checkIsGivenReward() {
    // Leaves time for a reward reported after the close. If it comes 0.1 s after, the flag is up
    // when the check runs and the caller gets true; if it comes 0.3 s after, the check has already
    // delivered false and the callback is gone.
    later(kRewardCheckDelay, [this] {
        if (!isGivenReward) deliverRewarded(false);
    });
}

// The outcome reaches the caller once; Hide follows once per ad, also for a close without reward, so
// that what paused on Show resumes. A reward reported after the outcome finds nothing left to do.
void AdManager::deliverRewarded(bool isSuccess) {
    std::function<void(bool)> callback = std::move(rewardedVideoCallback);
    rewardedVideoCallback = nullptr;
    // Lowered before the callback runs, so a request made from inside it is not turned away as a
    // second ad.
    rewardedOut_ = false;
    if (callback) callback(isSuccess);
    if (!rewardedHidePending_) return;
    rewardedHidePending_ = false;
    AdActionEvent::trigger(Action::Hide, AdFormat::Rewarded);
}

// ---------------------------------------------------------------- banner

void AdManager::loadAndShowBannerAd(std::function<void()> onShow) {
    AdManager* m = instance();
    // A request without an adapter or during a load is dropped, and its onShow is neither kept nor
    // called.
    if (!m->bannerAdapter || m->bannerLoading) return;
    m->bannerShowCallback = std::move(onShow);
    m->bannerLoading = true;
    m->bannerAdapter->loadAndShowBanner();
}

void AdManager::displayBanner() {
    AdManager* m = instance();
    // hideBanner leaves bannerLoaded set, so a hidden banner can be brought back without a new
    // request.
    if (m->bannerLoaded && m->bannerAdapter) m->bannerAdapter->displayBanner();
}

void AdManager::hideBanner() {
    AdManager* m = instance();
    if (m->bannerAdapter) m->bannerAdapter->hideBanner();
}

bool AdManager::isBannerAdLoaded() { return instance()->bannerLoaded; }

void AdManager::onBannerAdCallback(AdCallbackResult result, const std::string& message) {
    if (result == AdCallbackResult::LoadFailed) {
        nextFrame([this, message] {
            const bool moved = stepWaterfall(AdFormat::Banner, message);
            // With no network left the request is over, so a later request may try again.
            bannerLoading = false;
            // With no step, a banner shown earlier still counts as loaded. After a step the old
            // request is forgotten with its callback, and the new adapter waits for another
            // loadAndShowBannerAd.
            if (!moved) return;
            bannerLoaded = false;
            bannerShowCallback = nullptr;
        });
    } else if (result == AdCallbackResult::ShowSucceeded) {
        nextFrame([this] {
            // Lowered before onShow runs, so onShow may itself request a banner; its new callback
            // survives because the old one has left the field by then.
            bannerLoading = false;
            bannerLoaded = true;
            std::function<void()> onShow = std::move(bannerShowCallback);
            bannerShowCallback = nullptr;
            if (onShow) onShow();
            AnalyticsHelper::logEventShowAd(bannerNetwork, enumName(AdFormat::Banner));
        });
    }
}

// ---------------------------------------------------------------- app-open

bool AdManager::isAppOpenAdReady() {
    AdManager* m = instance();
    return m->appOpenAdapter && m->appOpenAdapter->isAppOpenReady();
}

void AdManager::showAppOpenAd(float timeout, std::function<void()> finishCallback) {
    AdManager* m = instance();
    // With no ad ready finishCallback runs inside this call, so a caller must be prepared for it
    // before the call returns.
    if (!isAppOpenAdReady()) {
        if (finishCallback) finishCallback();
        return;
    }
    setPausingSourceAd();
    m->appOpenFinishCallback = std::move(finishCallback);
    m->appOpenAdapter->showAppOpen(timeout);
    AnalyticsHelper::logEventShowAd(m->appOpenNetwork, enumName(AdFormat::AppOpen));
}

void AdManager::onAppOpenAdCallback(AdCallbackResult result, const std::string& message) {
    switch (result) {
        case AdCallbackResult::LoadFailed:
            nextFrame([this, message] {
                if (stepWaterfall(AdFormat::AppOpen, message)) appOpenFinishCallback = nullptr;
            });
            return;
        case AdCallbackResult::ShowFailed:
            appOpenAdFinishCallbackAsync();
            resetPausingSourceLater(0);
            return;
        case AdCallbackResult::Closed:
            appOpenAdFinishCallbackAsync();
            resetPausingSourceLater(kResetPausingAfterClose);
            return;
        // Successful loads and shows need no action; the finish callback waits for the close or a
        // failed show.
        default: return;
    }
}

void AdManager::appOpenAdFinishCallbackAsync() {
    nextFrame([this] {
        // Taken out before the call, so a finish callback that shows another app-open ad keeps the
        // callback it stores.
        std::function<void()> finish = std::move(appOpenFinishCallback);
        appOpenFinishCallback = nullptr;
        if (finish) finish();
        AdActionEvent::trigger(Action::Hide, AdFormat::AppOpen);
    });
}

// ---------------------------------------------------------------- pausing source

void AdManager::setPausingSourceAd() {
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance()) tracker->setPausingSource(IngamePausingSource::Ad, 0);
}

void AdManager::resetPausingSourceLater(float delay) {
    // The tracker is looked up when the frame comes, not captured now, and a missing one is
    // skipped. The delay handed to it counts from that frame, so after a close it adds 0.5 s to
    // the one-frame wait.
    nextFrame([delay] {
        if (IngamePausingTracker* tracker = IngamePausingTracker::instance()) tracker->resetPausingSourceDelayed(delay);
    });
}

}  // namespace game
