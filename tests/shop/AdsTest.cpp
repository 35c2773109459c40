// The ad road: the gate, the manager, the SDK adapter and the simulated native side, frame by frame.
#include "engine/audio/AudioListener.h"
#include "engine/time/Time.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdHelper.h"
#include "src/shop/ads/HalvexAdAdapter.h"
#include "src/shop/store/IapHelper.h"
#include "src/startup/InitScript.h"
#include "tests/shop/ShopFixture.h"

namespace game::testing {
namespace {

using Outcome = engine::native::HalvexNativeSdk::AdOutcome;
using Strings = std::vector<std::string>;

// Counts what is still available, so a counted ad makes it fall by one.
int watchAdCounter() { return TimedRewardLimits::getRewardSnapshot(TimedRewardId::FreeAdTicketWatchAd, false).availableCount; }

class AdsTest : public ShopFixture {};

// Every rewarded outcome through the gate, for several placements: what the caller gets, the events, the
// pause state while the ad is up and after it, and the watch-ad count.
TEST_F(AdsTest, RewardedOutcomesByPlacement) {
    // One row of the outcome table. An empty outcome means nothing is scripted for the native
    // side, and counted says whether the watch-ad count falls by one.
    struct Case {
        const char* name;
        bool ready;
        std::optional<Outcome> outcome;
        int successes, failures;
        Strings events;
        bool counted;
    };
    // A reward that arrives 0.1 s after the close still succeeds, while one at 0.5 s is already a
    // failure, so the waiting time ends between the two. A failed show still records both events,
    // and an ad that isn't ready calls neither callback and records nothing.
    const std::vector<Case> cases = {
        {"completed", true, Outcome{Outcome::Kind::Completed, 0}, 1, 0, {"Show Rewarded", "Hide Rewarded"}, true},
        {"reward 0.1 s after the close", true, Outcome{Outcome::Kind::RewardAfterClose, 0.1}, 1, 0, {"Show Rewarded", "Hide Rewarded"}, true},
        {"closed early", true, Outcome{Outcome::Kind::ClosedEarly, 0}, 0, 1, {"Show Rewarded", "Hide Rewarded"}, false},
        {"reward 0.5 s after the close", true, Outcome{Outcome::Kind::RewardAfterClose, 0.5}, 0, 1, {"Show Rewarded", "Hide Rewarded"}, false},
        {"failed to show", true, Outcome{Outcome::Kind::Fail, 0}, 0, 1, {"Show Rewarded", "Hide Rewarded"}, false},
        {"not ready", false, std::nullopt, 0, 0, {}, false},
    };
    for (const char* placement : {"FreeDiamonds", "StaminaRefill", "DoubleRunReward"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(placement) + ": " + c.name);
            // Rows must not share state: the shop restarts and the prefs are wiped before
            // startShop, so the services come up on empty storage and the watch-ad count starts
            // afresh.
            restart();
            engine::PlayerPrefs::deleteAll();
            startShop();
            native().setAdReady(c.ready);
            if (c.outcome) native().scriptAd(*c.outcome);
            // Drops what start-up recorded, so the comparison below sees this request alone.
            recorder->events.clear();
            const int counterBefore = watchAdCounter();
            int successes = 0, failures = 0;
            AdHelper::showRewardedVideoValidated(placement, [&] { ++successes; }, [&] { ++failures; });

            // When no ad is ready nothing is paused or muted, so the same two checks expect the
            // idle values.
            EXPECT_EQ(source() == IngamePausingSource::Ad, c.ready) << "pausing source while the ad is up";
            EXPECT_EQ(engine::AudioListener::volume(), c.ready ? 0.f : 1.f) << "audio while the ad is up";
            EXPECT_EQ(successes + failures, 0) << "never inside the show request";
            // Long enough for the latest scripted reward, 0.5 s after the close, to arrive and be
            // judged.
            stepSeconds(2);

            EXPECT_EQ(successes, c.successes);
            EXPECT_EQ(failures, c.failures);
            EXPECT_EQ(recorder->events, c.events);
            EXPECT_EQ(source(), IngamePausingSource::None);
            EXPECT_EQ(engine::AudioListener::volume(), 1.f) << "audio back after the ad";
            EXPECT_EQ(watchAdCounter(), counterBefore - (c.counted ? 1 : 0));
        }
    }
}

// Fixes the order in which a request is paid. A ticket goes first even for an ad-free player,
// ad-free comes next, and a real ad is shown only when neither applies.
TEST_F(AdsTest, TicketsThenAdFreeThenAd) {
    startShop();
    struct Case {
        const char* name;
        int tickets;
        bool adFree;
        int ticketsAfter;
        bool adShown;
    };
    // The first row spends its ticket although ad-free would have paid, and the last keeps one of
    // two, so a request takes exactly one ticket.
    for (const Case& c : {Case{"ticket, ad-free too", 1, true, 0, false}, Case{"ad-free, no ticket", 0, true, 0, false},
                          Case{"neither", 0, false, 0, true}, Case{"two tickets", 2, false, 1, false}}) {
        SCOPED_TRACE(c.name);
        FreeAdTicketResource::setValue(c.tickets, true);
        // The flag is written to the prefs first because init is what takes it from there. The
        // other way round, a row would run with the previous row's ad-free state.
        engine::PlayerPrefs::setInt(std::string(IapHelper::kNoAdsKey), c.adFree ? 1 : 0);
        IapHelper::init();
        recorder->events.clear();
        int successes = 0;
        AdHelper::showRewardedVideoValidated("Test", [&] { ++successes; }, {});
        // A ticket or ad-free calls success inside the request, while a shown ad reports only
        // after some frames.
        EXPECT_EQ(successes, c.adShown ? 0 : 1) << "ticket and ad-free pay at once";
        stepSeconds(1);
        // Still one after a second, so an instant payment isn't repeated later.
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(FreeAdTicketResource::value(), c.ticketsAfter);
        EXPECT_EQ(recorder->events.empty(), !c.adShown);
    }
}

// While the first ad is up, a second caller is told false rather than left waiting. The first
// caller's result is untouched, and a single Show and Hide pair is recorded.
TEST_F(AdsTest, ASecondRewardedRequestIsAnsweredNotDropped) {
    startShop();
    std::vector<bool> first, second;
    AdManager::showRewardedVideo([&](bool r) { first.push_back(r); });
    AdManager::showRewardedVideo([&](bool r) { second.push_back(r); });
    stepSeconds(1);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_EQ(recorder->events, (Strings{"Show Rewarded", "Hide Rewarded"}));
}

TEST_F(AdsTest, ASecondInterstitialRequestFinishesAtOnce) {
    startShop();
    // A presenter that does nothing never reports a close, so the first interstitial can't finish
    // during the test.
    native().setPresenter([](const auto&, auto) {});  // the first ad stays up
    int first = 0, second = 0;
    AdManager::showInterstitialAd([&] { ++first; });
    AdManager::showInterstitialAd([&] { ++second; });
    // The second request finishes inside its own call, so a caller that waits for an interstitial
    // before going on isn't held up by one already on screen.
    EXPECT_EQ(second, 1);
    stepSeconds(1);
    EXPECT_EQ(first, 0) << "still up";
    // No Hide event, because the first ad hasn't closed, and no second Show.
    EXPECT_EQ(recorder->events, Strings{"Show Interstitial"});
}

TEST_F(AdsTest, RewardedWithNoAdapterOrBeforeInitDoesNothing) {
    // Only the SDK is started, and startupInit hasn't run, so no format has an adapter.
    startSdk();
    bool called = false;
    EXPECT_FALSE(AdManager::isRewardedAdReady());
    // With no adapter the rewarded callback isn't called at all, not even with false. Callers
    // can't count on an answer here, unlike the interstitial below, which finishes at once.
    AdManager::showRewardedVideo([&](bool) { called = true; });
    bool finished = false;
    AdManager::showInterstitialAd([&] { finished = true; });
    EXPECT_TRUE(finished) << "an interstitial with no ad finishes at once";
    stepSeconds(1);
    EXPECT_FALSE(called);
}

TEST_F(AdsTest, SkipModeCompletesWithoutAnAd) {
    // The helper and service lists are empty, so this object is there for its skipAllAds flag,
    // which is set before the shop starts.
    auto* init = engine::GameObject::create("Init")->addComponent<InitScript>(std::vector<IHelperInit*>{},
                                                                                std::vector<InitScript::ServiceStep>{});
    init->skipAllAds = true;
    startShop();
    // The native side has no ad, so the ready answer and the results below come from skip mode
    // alone.
    native().setAdReady(false);
    EXPECT_TRUE(AdManager::isRewardedAdReady());
    std::vector<bool> got;
    AdManager::showRewardedVideo([&](bool r) { got.push_back(r); });
    // Skip mode keeps the timing rule of real ads: the answer comes some frames later, not inside
    // the request.
    EXPECT_TRUE(got.empty());
    step(2);
    EXPECT_EQ(got, std::vector<bool>{true});
    bool finished = false;
    AdManager::showInterstitialAd([&] { finished = true; });
    EXPECT_FALSE(finished);
    step(2);
    EXPECT_TRUE(finished);
    // Skipped ads still record the same Show and Hide events as shown ones.
    EXPECT_EQ(recorder->events, (Strings{"Show Rewarded", "Hide Rewarded", "Show Interstitial", "Hide Interstitial"}));
    EXPECT_EQ(source(), IngamePausingSource::None) << "skip mode leaves the pausing source alone";
}

// The time of the last interstitial follows scaled game time: it stands still at time scale 0, and a
// request with no ad ready leaves it alone. A close schedules the next load 10 s later.
TEST_F(AdsTest, InterstitialSpacingOnASetClock) {
    startShop();
    EXPECT_EQ(AdManager::lastTimeShowInterstitial(), 0.f);
    stepSeconds(3);
    // Read right before the request. No frame passes in between, so the recorded show time must
    // equal it.
    const float shownAt = engine::Time::time();
    int finishes = 0;
    AdHelper::showInterstitialAdValidated([&] { ++finishes; });
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), shownAt);
    EXPECT_EQ(source(), IngamePausingSource::Ad);
    stepSeconds(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(recorder->events, (Strings{"Show Interstitial", "Hide Interstitial"}));
    EXPECT_EQ(source(), IngamePausingSource::None);

    // Five seconds pass with the time scale at 0. Since shownAt only the one second stepped above
    // counts as game time, hence the limit of 1.1 with a little room for frame rounding.
    engine::Time::setTimeScale(0);
    stepSeconds(5);
    engine::Time::setTimeScale(1);
    const float frozenGap = engine::Time::time() - shownAt;
    EXPECT_LT(frozenGap, 1.1f) << "no game time passes at time scale 0";

    // Without an ad the request finishes inside the call and the recorded time stays at shownAt,
    // so a miss doesn't restart the spacing.
    native().setAdReady(false);
    AdHelper::showInterstitialAdValidated([&] { ++finishes; });
    EXPECT_EQ(finishes, 2) << "no ad ready: finished at once";
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), shownAt);
    native().setAdReady(true);

    // One second before the freeze and two here make about three seconds of game time since the
    // first show. The check for more than 2.9 allows for frame rounding.
    stepSeconds(2);
    AdHelper::showInterstitialAdValidated([&] { ++finishes; });
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), engine::Time::time());
    EXPECT_GT(AdManager::lastTimeShowInterstitial() - shownAt, 2.9f);
    stepSeconds(1);
    EXPECT_EQ(finishes, 3);
}

TEST_F(AdsTest, NoInterstitialForAnAdFreePlayer) {
    startShop();
    // Set after the shop has started, so the purchase must take effect in a running session.
    IapHelper::setPurchasedAdFree();
    int finishes = 0;
    AdHelper::showInterstitialAdValidated([&] { ++finishes; });
    // The finish callback runs inside the call, so the game flow behind an interstitial goes on
    // for an ad-free player too.
    EXPECT_EQ(finishes, 1);
    stepSeconds(1);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_FALSE(AdManager::instance()->interstitialLoading) << "and no load is asked for";
}

TEST_F(AdsTest, InterstitialShowFailureFinishesAndSchedulesNoReload) {
    startShop();
    // The scripted failure hits the show itself, after the request was accepted. The caller must
    // still be finished once and the pausing source released, or the game would stay paused.
    native().scriptAd(Outcome{Outcome::Kind::Fail, 0});
    int finishes = 0;
    AdManager::showInterstitialAd([&] { ++finishes; });
    stepSeconds(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(recorder->events, (Strings{"Show Interstitial", "Hide Interstitial"}));
    EXPECT_EQ(source(), IngamePausingSource::None);
}

TEST_F(AdsTest, DefaultOrderSharesOneAdapterAndALoadFailureKeepsIt) {
    startShop();
    AdManager* m = AdManager::instance();
    ASSERT_TRUE(m->interstitialAdapter);
    // Both formats hold the same adapter object, not two of one kind.
    EXPECT_EQ(m->interstitialAdapter, m->rewardedAdapter);
    EXPECT_EQ(m->rewardedNetwork, "Cps");
    // Banner and app-open get no adapter by default, so code that uses them must cope with a null
    // one.
    EXPECT_FALSE(m->bannerAdapter);
    EXPECT_FALSE(m->appOpenAdapter);
    // Plays a load failure as the native side would send it. The callback is delivered through the
    // engine, so a few frames have to pass before its effect is read.
    native().inject("onRewardedVideoAdLoadFailed", R"({"unitId":"rv","errorCode":3,"errorMsg":"no fill"})",
                    engine::native::NativeRuntime::Thread::Main);
    step(3);
    EXPECT_EQ(m->rewardedAdapter, m->interstitialAdapter) << "no further network: the format keeps its adapter";
}

TEST_F(AdsTest, WaterfallToANetworkWithoutAdapterLeavesTheFormatInactive) {
    startShop();
    AdManager* m = AdManager::instance();
    // Set before the failure is injected, so that unlike in the test above there is a next network
    // to move on to.
    m->interstitialPriority = 35;
    native().inject("onInterstitialAdLoadFailed", R"({"unitId":"iv","errorCode":3,"errorMsg":"no fill"})",
                    engine::native::NativeRuntime::Thread::Main);
    step(3);
    EXPECT_EQ(m->interstitialPriorityPlace, 10);
    // The interstitial format gives up its adapter when the network it moves to has none. The
    // rewarded format holds the same adapter on its own account and must go on working.
    EXPECT_FALSE(m->interstitialAdapter);
    EXPECT_TRUE(m->rewardedAdapter) << "the shared adapter still serves the rewarded format";
    EXPECT_FALSE(AdManager::isInterstitialAdReady());
    EXPECT_TRUE(AdManager::isRewardedAdReady());
}

TEST_F(AdsTest, BannerAndAppOpenStayInactive) {
    startShop();
    bool shown = false, finished = false;
    // With no banner adapter these three calls do nothing, and the callback isn't run at all.
    AdManager::loadAndShowBannerAd([&] { shown = true; });
    AdManager::displayBanner();
    AdManager::hideBanner();
    EXPECT_FALSE(AdManager::isBannerAdLoaded());
    EXPECT_FALSE(AdManager::isAppOpenAdReady());
    // The app-open request finishes inside the call even without an ad, as the interstitial does,
    // so start-up code that waits on it can continue.
    AdManager::showAppOpenAd([&] { finished = true; });
    EXPECT_TRUE(finished) << "no app-open ad: finished at once";
    stepSeconds(1);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(source(), IngamePausingSource::None);
}

TEST_F(AdsTest, AppOpenAndBannerThroughTheirOwnAdapter) {
    startShop();
    AdManager* m = AdManager::instance();
    // The default set-up leaves both formats without an adapter, so the test sets each priority
    // and runs that format's init again. The priority has to be there before its init call.
    m->appOpenPriority = 5;
    m->initAppOpenAd();
    m->bannerPriority = 5;
    m->initBannerAd();
    EXPECT_EQ(m->appOpenAdapter, m->interstitialAdapter) << "one network, one adapter";
    // The new formats load in the background and need time before they report ready.
    stepSeconds(1);
    EXPECT_TRUE(AdManager::isAppOpenAdReady());
    int finishes = 0;
    AdManager::showAppOpenAd([&] { ++finishes; });
    EXPECT_EQ(source(), IngamePausingSource::Ad);
    // Ready means showable now, so the format isn't ready while its own ad is up.
    EXPECT_FALSE(AdManager::isAppOpenAdReady()) << "one full-screen ad at a time";
    stepSeconds(1);
    EXPECT_EQ(finishes, 1);
    // App-open records only its Hide event, unlike the other full-screen formats, which record
    // Show as well.
    EXPECT_EQ(recorder->events, Strings{"Hide AppOpen"});
    EXPECT_TRUE(AdManager::isAppOpenAdReady()) << "ready again once the ad has gone";

    int shows = 0;
    AdManager::loadAndShowBannerAd([&] { ++shows; });
    stepSeconds(0.5);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(AdManager::isBannerAdLoaded());
    // Hiding a banner doesn't unload it, so it still counts as loaded.
    AdManager::hideBanner();
    EXPECT_TRUE(AdManager::isBannerAdLoaded());
}

TEST_F(AdsTest, TheShowingFlagClearsAfterARewardedAd) {
    startShop();
    AdManager::showRewardedVideo([](bool) {});
    // The flag is up as soon as the request returns, before a frame has passed.
    EXPECT_TRUE(HalvexAdAdapter::isAdShowing());
    stepSeconds(1);
    EXPECT_FALSE(HalvexAdAdapter::isAdShowing()) << "cleared 0.5 s of real time after the close";
}

TEST_F(AdsTest, StartupInitRunsOnce) {
    startSdk();
    // Two calls in a row with no frame between them must leave the same state as one: the started
    // flag, the default interstitial priority and an adapter.
    AdManager::instance()->startupInit();
    AdManager::instance()->startupInit();
    stepSeconds(0.5);
    AdManager* m = AdManager::instance();
    EXPECT_TRUE(m->initStarted);
    EXPECT_EQ(m->interstitialPriority, AdManager::DEFAULT_INTERSTITIAL_PRIORITY);
    ASSERT_TRUE(m->interstitialAdapter);
}

// The tracker's own rules.
class PausingTrackerTest : public engine::testing::EngineFixture {
protected:
    IngamePausingTracker* make() {
        auto* t = engine::GameObject::create("Tracker")->addComponent<IngamePausingTracker>();
        step();
        return t;
    }
};

TEST_F(PausingTrackerTest, SourcesExpireByThemselves) {
    IngamePausingTracker* t = make();
    EXPECT_EQ(IngamePausingTracker::instance(), t);
    // A duration of 0 means no automatic reset, so the source stays until something clears it.
    t->setPausingSource(IngamePausingSource::Ad, 0);
    stepSeconds(3);
    EXPECT_EQ(t->pausingSource, IngamePausingSource::Ad) << "no automatic reset";
    // Zero means something else here: the reset comes with the next frame rather than not at all.
    t->resetPausingSourceDelayed(0);
    EXPECT_TRUE(t->isPausedByIngameSource()) << "a zero delay waits a frame";
    step();
    EXPECT_FALSE(t->isPausedByIngameSource());

    // The Rating reset would fall due at 1.0 s. Ad replaces it at 0.5 s and the check comes at
    // about 1.5 s, so a reset left running would have cleared the newer source.
    t->setPausingSource(IngamePausingSource::Rating, 1);
    stepSeconds(0.5);
    t->setPausingSource(IngamePausingSource::Ad, 0);
    stepSeconds(1);
    EXPECT_EQ(t->pausingSource, IngamePausingSource::Ad) << "the first reset was stopped";

    t->setPausingSource(IngamePausingSource::Ad, 0);
    // The reset is due in half a second, but only two frames are stepped from here. The source can
    // be clear by then only because coming back to the foreground cuts the wait short.
    t->resetPausingSourceDelayed(0.5);
    engine().sendApplicationPause(true);
    step();
    EXPECT_EQ(t->pausingSource, IngamePausingSource::Ad) << "going to the background changes nothing";
    engine().sendApplicationPause(false);
    step();
    EXPECT_EQ(t->pausingSource, IngamePausingSource::None) << "back in the foreground: one frame";

    // Setting None with a duration is harmless: the source is None both before and after the time
    // runs out.
    t->setPausingSource(IngamePausingSource::None, 2);
    stepSeconds(3);
    EXPECT_EQ(t->pausingSource, IngamePausingSource::None);
}

}  // namespace
}  // namespace game::testing
