// The watched-ad count, the red badge and the online time kept for the free-ad-ticket claims.
#include "src/data/DataEvents.h"
#include "src/shop/freeadticket/UiResourceFreeAdTicket.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdNetworkAdapter.h"
#include "src/shop/ads/HalvexAdAdapter.h"
#include "tests/shop/ShopFixture.h"

namespace game::testing {
namespace {

using Outcome = engine::native::HalvexNativeSdk::AdOutcome;

// Plays scripted ads and moves the clock in steps to check how ads and online time open the
// free-ad-ticket claims, then drives the ad adapters directly. The number read here runs down with
// each paid ad and rests at 1, where the claim is open. Online seconds are stored together with a
// date, so tests set both. The adapter tests collect reports as text and compare their order.
int watchAd() { return TimedRewardLimits::getRewardSnapshot(TimedRewardId::FreeAdTicketWatchAd, false).availableCount; }

class FreeAdTicketTest : public ShopFixture {
protected:
    // The outcome is scripted before the ad is shown, because the showing uses it. The default
    // outcome is a paid ad. The result callback is empty as the tests look at the count, and the
    // second of stepping lets the ad end and its report arrive.
    void watchOne(Outcome outcome = {}) {
        native().scriptAd(outcome);
        AdManager::showRewardedVideo([](bool) {});
        stepSeconds(1);
    }
};

TEST_F(FreeAdTicketTest, ThreePaidAdsOpenTheClaimAndAFourthDoesNotCount) {
    startShop();
    EXPECT_EQ(watchAd(), 4);
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        watchOne();
        counts.push_back(watchAd());
    }
    // From 4 the count falls to 1 and stays there: a fourth ad must not use up the claim that the
    // first three opened.
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 1}));
}

TEST_F(FreeAdTicketTest, OnlyPaidAdsCountAndOnlyWhileEnabled) {
    startShop();
    watchOne(Outcome{Outcome::Kind::Fail, 0});
    watchOne(Outcome{Outcome::Kind::ClosedEarly, 0});
    EXPECT_EQ(watchAd(), 4) << "a failed or early-closed ad pays nothing and counts nothing";
    // Counting follows the component's enabled state. The ad watched meanwhile is not made up for
    // later: one more ad after enabling gives 3, not 2.
    tickets->setEnabled(false);
    watchOne();
    EXPECT_EQ(watchAd(), 4);
    tickets->setEnabled(true);
    watchOne();
    EXPECT_EQ(watchAd(), 3);
}

TEST_F(FreeAdTicketTest, TheBadgeAsksForMoreThanHalfAnHourFromItsStart) {
    engine::GameObject* widget = engine::GameObject::createUi("CounterFreeAdTicket");
    auto* counter = widget->addComponent<UiResourceFreeAdTicket>();
    counter->redNotice = engine::GameObject::createUi("RedNotice", widget->transform());
    // The stored seconds count for the stored date, so today's date is set along with them.
    DateTimeHelper::setLastOnlineDate(DateTimeHelper::getNowDateInt());
    DateTimeHelper::setOnlineTimeInDay(FreeAdTicketMeta::kOnlineSecondsForReward);
    // Lit beforehand, so finding it off below proves that the first update ran and switched it
    // off.
    counter->redNotice->setActive(true);
    startShop();
    EXPECT_FALSE(counter->redNotice->activeSelf()) << "the first update comes when the component starts; exactly 1800 s lights nothing";
    EXPECT_TRUE(counter->hasNotification()) << "the counter's own test takes 1800 s";
    // One second past the limit separates the two tests: the badge needs more than 1800 s, while
    // hasNotification accepts 1800 itself.
    DateTimeHelper::setOnlineTimeInDay(FreeAdTicketMeta::kOnlineSecondsForReward + 1);
    // The badge is refreshed at intervals, so a full interval has to pass before the new time
    // shows.
    stepSeconds(FreeAdTicketMeta::kBadgeInterval);
    EXPECT_TRUE(counter->redNotice->activeSelf());
}

TEST_F(FreeAdTicketTest, TheCounterCountsAClaimFromHalfAnHourOnlineAndOnlyExactlyOneLeftOfTheOthers) {
    engine::GameObject* widget = engine::GameObject::createUi("CounterFreeAdTicket");
    auto* counter = widget->addComponent<UiResourceFreeAdTicket>();
    DateTimeHelper::setLastOnlineDate(DateTimeHelper::getNowDateInt());
    // The other claims raise a notification at exactly one left. With 4 and 2 left neither does,
    // so the online time alone decides the answers below.
    const int watchAdLeft = watchAd();
    ASSERT_GT(watchAdLeft, 1) << "a fresh day leaves the watch-ad claim closed";
    ASSERT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::FreeAdTicketBuyGem, false).availableCount, 2)
        << "two diamond packs left of the day: not exactly one";
    DateTimeHelper::setOnlineTimeInDay(FreeAdTicketMeta::kOnlineSecondsForReward - 1);
    EXPECT_FALSE(counter->hasNotification()) << "1799 s online";
    DateTimeHelper::setOnlineTimeInDay(FreeAdTicketMeta::kOnlineSecondsForReward);
    EXPECT_TRUE(counter->hasNotification()) << "1800 s online";
}

TEST_F(FreeAdTicketTest, QuittingStoresTheOnlineTimeOfToday) {
    startShop();
    const int today = DateTimeHelper::getNowDateInt();
    struct Case {
        const char* name;
        int last, prev;
        int expectedLast, expectedPrev;
    };
    // The run must be longer than zero, or adding it to the stored 500 and leaving the 500 alone
    // would look the same.
    stepSeconds(3);
    const int run = DateTimeHelper::getRunSecondsToday();
    ASSERT_GT(run, 0);
    // With a run of 3 s, an earlier date gives today and 3, today gives 503, and a later date
    // keeps both stored values untouched.
    for (const Case& c : {Case{"an earlier day", 20260531, 500, today, run}, Case{"today", today, 500, today, 500 + run},
                          Case{"a later day", 20260602, 500, 20260602, 500}}) {
        SCOPED_TRACE(c.name);
        // Both values are set again for each case, since the quit before may have overwritten
        // them.
        DateTimeHelper::setLastOnlineDate(c.last);
        DateTimeHelper::setOnlineTimeInDay(c.prev);
        engine().sendApplicationQuit();
        EXPECT_EQ(DateTimeHelper::getLastOnlineDate(), c.expectedLast);
        EXPECT_EQ(DateTimeHelper::getPrevOnlineTimeInDay(), c.expectedPrev);
    }
}

// The adapter contract on its own.
struct Reports {
    std::vector<std::string> seen;
    // The callback keeps a pointer to this object, so it must not be called once the object is
    // gone. An entry ends in a space when the message is empty, as in "R LoadSucceeded ".
    AdResultCallback as(std::string format) {
        return [this, format](AdCallbackResult r, const std::string& m) { seen.push_back(format + " " + enumName(r) + " " + m); };
    }
};

TEST_F(FreeAdTicketTest, AnAdapterThatOverridesNothingIsNeverReady) {
    AdNetworkAdapter adapter;
    Reports reports;
    adapter.initInterstitial(reports.as("I"));
    adapter.initRewarded(reports.as("R"));
    EXPECT_FALSE(adapter.isInterstitialReady());
    EXPECT_FALSE(adapter.isRewardedReady());
    EXPECT_FALSE(adapter.isAppOpenReady());
    // Showing and loading on the base class report nothing at all, not even a failure, so a caller
    // has to ask for readiness first.
    adapter.showRewarded();
    adapter.loadInterstitial();
    EXPECT_TRUE(reports.seen.empty());
}

TEST_F(FreeAdTicketTest, TheSdkAdapterKeepsFormatsApartAndGoesQuietWhenDestroyed) {
    startSdk();
    step(3);
    auto adapter = std::make_shared<HalvexAdAdapter>();
    Reports reports;
    adapter->initInterstitial(reports.as("I"));
    adapter->initRewarded(reports.as("R"));
    EXPECT_TRUE(adapter->listenersRegistered);
    adapter->loadRewarded();
    EXPECT_EQ(reports.seen, std::vector<std::string>{"R LoadSucceeded "}) << "reported inside the call when the SDK holds an ad";
    native().inject("onInterstitialAdLoadFailed", R"({"unitId":"iv","errorCode":3,"errorMsg":"no fill"})",
                    engine::native::NativeRuntime::Thread::Main);
    native().inject("onReward", R"({"unitId":"rv","callbackInfo":{}})", engine::native::NativeRuntime::Thread::Main);
    step(2);
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"R LoadSucceeded ", "I LoadFailed no fill", "R Rewarded "}));
    // The new tag would make a late reward show up as an R2 entry. After destroy the same event
    // that was reported before adds nothing, so the list stays at 3.
    adapter->initRewarded(reports.as("R2"));
    adapter->destroy();
    native().inject("onReward", R"({"unitId":"rv","callbackInfo":{}})", engine::native::NativeRuntime::Thread::Main);
    step(2);
    EXPECT_EQ(reports.seen.size(), 3u) << "nothing after destroy";
}

}  // namespace
}  // namespace game::testing
