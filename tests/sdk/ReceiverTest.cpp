// The receiver on raw messages, its thread rules, the start-up order and a restart re-reporting a purchase.
#include <atomic>

#include "engine/routine/Routine.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/sdk/bridge/AttributionInfoHolder.h"
#include "src/sdk/bridge/HalvexAccount.h"
#include "src/sdk/bridge/HalvexAds.h"
#include "src/sdk/bridge/HalvexSDKUtil.h"
#include "src/sdk/callback/HalvexSDKCallback.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

using Thread = engine::native::NativeRuntime::Thread;
using Answer = engine::native::HalvexNativeSdk::Answer;

// Flattens a callback into one line of text, so a case can check which callbacks ran, their order
// and their arguments with a single vector comparison. A play failure on unit u with code 7 and
// message m becomes "fail u 7 m".
struct RewardedRecorder : HalvexSDKRewardedVideoListener {
    std::vector<std::string> events;
    void onRewardedVideoAdPlayStart(const std::string& u, const CallbackInfo&) override { events.push_back("start " + u); }
    void onRewardedVideoAdPlayFail(const std::string& u, const std::string& c, const std::string& m) override {
        events.push_back("fail " + u + " " + c + " " + m);
    }
    void onRewardedVideoAdPlayClosed(const std::string& u, const CallbackInfo&) override { events.push_back("closed " + u); }
    void onRewardedVideoAdPlayClicked(const std::string& u, const CallbackInfo&) override { events.push_back("clicked " + u); }
    void onRewardedVideoAdLoaded(const std::string& u, const CallbackInfo& i) override {
        // The dash marks an absent firm id, which keeps it apart from one that is present but
        // empty.
        events.push_back("loaded " + u + " " + i.GetNetworkFirmId().value_or("-"));
    }
    void onRewardedVideoAdLoadFailed(const std::string& u, int c, const std::string& m) override {
        events.push_back("loadFailed " + u + " " + std::to_string(c) + " " + m);
    }
    void onReward(const std::string& u, const CallbackInfo&) override { events.push_back("reward " + u); }
};

struct PurchaseRecorder : IPurchaseItemsListener {
    std::vector<PurchaseItems> purchases;
    int oneTime = 0, subscriptions = 0;
    // An absent optional is stored as an empty PurchaseItems, so the vector's size counts the
    // reports received and not the purchases in them.
    void getPurchaseItems(const std::optional<PurchaseItems>& p) override { purchases.push_back(p.value_or(PurchaseItems{})); }
    void getOneTimeItems(const std::optional<OneTimeItemList>&) override { ++oneTime; }
    void getSubscriptionItems(const std::optional<SubscriptionData>&) override { ++subscriptions; }
};

// Empty on purpose: it only gives the delay test a component to start its routines on.
struct Host : engine::Behaviour {};

class ReceiverTest : public SdkFixture {
protected:
    // Frames enough for a queued answer: handed over in one frame's tick, run in the next frame.
    void settle() { step(3); }
};

TEST_F(ReceiverTest, RawMessagesGetTheirHandling) {
    startSdk();
    settle();
    auto rewarded = std::make_shared<RewardedRecorder>();
    HalvexAdsHolder::instance().SetHalvexSDKRewardedVideoListener(rewarded);
    std::vector<std::string> logins;
    // This callback outlives its own answer. The injected autoLoginSuccess messages below reach it
    // without another login call, and it writes the account id first, then the game id if there is
    // one.
    HalvexAccount::instance().autoLoginAsync(false, [&](const std::optional<AutoLoginResult>& r) {
        logins.push_back(r ? std::to_string(r->gameAccountId) + (r->gameId ? " " + *r->gameId : "") : "absent");
    }, {});
    settle();
    // The real login's answer has arrived by now, so the lists start empty and hold only what the
    // injected messages cause.
    logins.clear();
    errors.clear();

    struct Case {
        const char* name;
        const char* method;
        std::string payload;
        Thread thread;
        std::vector<std::string> logins, rewarded;
        std::size_t errors;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: an id parsed through one would
    // come out as 9007199254740992 and fail the first case. An empty payload depends on the
    // message: the login callback runs with an absent result, while an ad message is dropped with
    // one error.
    const std::vector<Case> cases = {
        {"good account", "autoLoginSuccess", R"({"gameId":"g","gameAccountId":9007199254740993})", Thread::Worker, {"9007199254740993 g"}, {}, 0},
        {"missing keys keep defaults", "autoLoginSuccess", "{}", Thread::Worker, {"0"}, {}, 0},
        {"empty account payload is absent", "autoLoginSuccess", "", Thread::Worker, {"absent"}, {}, 0},
        {"malformed is dropped", "autoLoginSuccess", "{not json", Thread::Worker, {}, {}, 1},
        {"array is dropped", "autoLoginSuccess", "[1,2]", Thread::Worker, {}, {}, 1},
        {"wrong type is dropped", "autoLoginSuccess", R"({"gameAccountId":"x"})", Thread::Worker, {}, {}, 1},
        {"good ad", "onRewardedVideoAdLoaded", R"({"unitId":"u","callbackInfo":{"networkFirmId":"f"}})", Thread::Main, {}, {"loaded u f"}, 0},
        {"fail code as text", "onRewardedVideoAdPlayFail", R"({"unitId":"u","code":"7","message":"m"})", Thread::Main, {}, {"fail u 7 m"}, 0},
        {"empty ad payload is dropped", "onReward", "", Thread::Main, {}, {}, 1},
        {"unknown method", "onSomethingElse", "{}", Thread::Worker, {}, {}, 1},
    };
    // The listeners stay registered across the cases and only their records are cleared, so a
    // dropped message shows up as empty lists plus one logged error.
    for (const Case& c : cases) {
        logins.clear();
        rewarded->events.clear();
        errors.clear();
        native().inject(c.method, c.payload, c.thread);
        settle();
        EXPECT_EQ(logins, c.logins) << c.name;
        EXPECT_EQ(rewarded->events, c.rewarded) << c.name;
        EXPECT_EQ(errors.size(), c.errors) << c.name;
    }
    // A message's mode is fixed by its method name, and an unknown name yields no mode at all
    // instead of a default one.
    EXPECT_EQ(HalvexSDKCallback::modeOf("onAdActive"), HalvexSDKCallback::Mode::Immediate);
    EXPECT_EQ(HalvexSDKCallback::modeOf("getPurchaseItems"), HalvexSDKCallback::Mode::Queued);
    EXPECT_FALSE(HalvexSDKCallback::modeOf("nothing"));
}

TEST_F(ReceiverTest, MessagesBeforeTheReceiverExistAreDroppedWithOneError) {
    // startSdk is deliberately not called, so there is no object for the message to land on. The
    // loss must be reported once, not once per frame.
    native().inject("autoLoginSuccess", "{}", Thread::Worker);
    step(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no object named HalvexSDKCallback"), std::string::npos);
}

TEST_F(ReceiverTest, QueuedMessagesRunOnTheMainThreadInOrderAndImmediateOnesWithinTheTick) {
    startSdk();
    settle();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> order;
    // Atomic because, if the thread rule were broken, the callback would set it from a thread
    // other than the one that reads it.
    std::atomic<bool> offMain{false};
    HalvexAccount::instance().setTransactionStatusListener([&](const std::optional<State>& s) {
        if (std::this_thread::get_id() != main) offMain = true;
        order.push_back(s ? s->code : -1);
    });
    // Five numbered messages from a worker expose any reordering. The first step only hands them
    // over, so nothing has run yet; the second runs all five in the order they were sent.
    for (int i = 1; i <= 5; ++i) native().inject("onTransactionStatus", R"({"code":)" + std::to_string(i) + "}", Thread::Worker);
    step();  // handed over from the worker in this frame's tick
    EXPECT_TRUE(order.empty());
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(offMain);

    std::vector<std::string> active;
    HalvexAdsHolder::instance().SetAdvertisingActiveListenter([&](const std::string& p) { active.push_back(p); });
    // Sent from the main thread with an immediate method, so one step is enough, where the queued
    // messages above needed two.
    native().inject("onAdActive", "on", Thread::Main);
    step();
    EXPECT_EQ(active, std::vector<std::string>{"on"});
}

TEST_F(ReceiverTest, StartUpMakesTheReceiverFirstThenHandsOverTheConfiguration) {
    HalvexSDK* sdk = startSdk();
    EXPECT_NE(HalvexSDKCallback::instance(), nullptr);
    // startSdk has run a single frame, and both calls are already in the journal. The host
    // activity has to come before the configuration, so the positions are checked and not just the
    // presence.
    ASSERT_GE(calls().size(), 2u);
    EXPECT_EQ(calls()[0], "setHostActivity(object#1)");
    EXPECT_EQ(calls()[1].rfind("initWithConfig(", 0), 0u);
    engine().sendApplicationPause(true);  // before the init-success message: nothing forwarded
    EXPECT_EQ(calls().size(), 2u);
    std::optional<AttributionInfo> attributed;
    // The listener and the delegate are attached after the start but before the frames that
    // deliver the init answer, so neither misses it.
    sdk->SetAttributionInfoListener([&](const std::optional<AttributionInfo>& a) { attributed = a; });
    bool delegateCalled = false;
    sdk->setInitSuccessDelegate([&](const std::optional<InitSuccessResult>& r) { delegateCalled = r && r->isSuccess; });
    step(3);
    EXPECT_TRUE(sdk->isInitSuccess);
    EXPECT_TRUE(delegateCalled);
    ASSERT_TRUE(attributed);
    EXPECT_EQ(attributed->network, "Organic");
    EXPECT_TRUE(engine::PlayerPrefs::hasKey(AttributionInfoHolder::kPrefsKey));
    ASSERT_TRUE(sdk->getRemoteConfigSync());
    // The same pause that was swallowed before the init-success message now goes through, which
    // shows that forwarding depends on that message and not on the component merely existing.
    engine().sendApplicationPause(true);
    engine().sendApplicationPause(false);
    EXPECT_EQ(calls()[calls().size() - 2], "onPause()");
    EXPECT_EQ(calls().back(), "onResume()");
    // The app key from the fixture's configuration must not appear in any log line, start-up
    // included, since the fixture collects lines from its construction on.
    for (const std::string& line : lines) EXPECT_EQ(line.find("k-123456"), std::string::npos) << line;
}

TEST_F(ReceiverTest, ScriptedAnswersFailThenSucceedAfterTheirDelays) {
    startSdk();
    settle();
    // Scripted answers are used up one per call, in order: the first login fails with code 5 after
    // one second, the second is answered twice, the third not at all.
    native().script("autoLoginAsync", {Answer::failure(5, "offline", 1.0), Answer::duplicate(), Answer::silent()});
    std::vector<std::string> seen;
    auto login = [&] {
        HalvexAccount::instance().autoLoginAsync(false, [&](const auto&) { seen.push_back("ok"); },
                                                 [&](const std::optional<State>& s) { seen.push_back("fail " + std::to_string(s->code)); });
    };
    login();
    // 0.9 s falls short of the scripted 1.0 s delay and the further 0.2 s passes it, so the
    // failure can come neither early nor much too late.
    stepSeconds(0.9);
    EXPECT_TRUE(seen.empty());
    stepSeconds(0.2);
    EXPECT_EQ(seen, std::vector<std::string>{"fail 5"});
    login();
    settle();
    // The duplicate answer runs the success callback twice: a callback is not removed after its
    // first answer, so code passed to a login has to cope with being run again.
    EXPECT_EQ(seen, (std::vector<std::string>{"fail 5", "ok", "ok"}));
    login();
    stepSeconds(2);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ReceiverTest, CallAfterDelayKeepsItsTimings) {
    auto* host = engine::GameObject::create("Host")->addComponent<Host>();
    int zero = 0, scaled = 0, real = 0;
    host->startRoutine(HalvexSDKUtil::CallAfterDelay(0, [&] { ++zero; }, false));
    host->startRoutine(HalvexSDKUtil::CallAfterDelay(1, [&] { ++scaled; }, false));
    host->startRoutine(HalvexSDKUtil::CallAfterDelay(2, [&] { ++real; }, true));
    // Time is frozen before the first frame, so the one-second scaled delay makes no progress
    // while the two-second delay, started with true, goes on counting real time.
    engine().time().timeScale = 0;
    EXPECT_EQ(zero, 0);
    // Even a delay of zero waits for a frame: the action has not run when startRoutine returns,
    // only after this step.
    step();
    EXPECT_EQ(zero, 1);
    stepSeconds(1.9);
    EXPECT_EQ(real, 0);
    stepSeconds(0.2);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);  // scaled time stands still
    engine().time().timeScale = 1;
    stepSeconds(1.1);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(HalvexSDKUtil::ToTimestamp(engine::DateTime(1970, 1, 2, 0, 0, 0)), 86400);
    // 2147483647 is the largest signed 32-bit value, and a date in 2040 lies beyond it in seconds
    // since 1970, so the result must be held in a wider type.
    EXPECT_GT(HalvexSDKUtil::ToTimestamp(engine::DateTime(2040, 1, 1, 0, 0, 0)), 2147483647LL);
}

TEST_F(ReceiverTest, ARestartReReportsAnUnconsumedPurchaseUntilItIsConsumed) {
    startSdk();
    settle();
    auto first = std::make_shared<PurchaseRecorder>();
    HalvexAccount::instance().setIPurchaseItemsListener(first);
    std::optional<StartPaymentResult> paid;
    HalvexAccount::instance().startPayment("rollbound.diamond.tier1", "order-1", [&](const auto& r) { paid = r; }, {});
    settle();
    ASSERT_TRUE(paid);
    // 9007199254740992 is 2^53. Order ids above it lose digits in a double, so they have to stay
    // 64-bit integers all the way from the native message to consumeItem.
    EXPECT_GT(paid->gameOrderId, 9007199254740992LL);
    ASSERT_EQ(first->purchases.size(), 1u);
    const std::int64_t order = first->purchases[0].unconsumeItems.at(0).gameOrderId;

    // The first launch must report the purchase again under its old order id and then consumes it;
    // the second must report nothing. The data folder is kept across restarts, which is how the
    // native store remembers the order.
    for (int launch = 0; launch < 2; ++launch) {
        restart();
        auto recorder = std::make_shared<PurchaseRecorder>();
        // Attached before startSdk, so a report made during start-up already finds its listener.
        HalvexAccount::instance().setIPurchaseItemsListener(recorder);
        startSdk();
        settle();
        if (launch == 0) {
            ASSERT_EQ(recorder->purchases.size(), 1u) << "reported again after the restart";
            ASSERT_EQ(recorder->purchases[0].unconsumeItems.size(), 1u);
            EXPECT_EQ(recorder->purchases[0].unconsumeItems[0].gameOrderId, order);
            EXPECT_EQ(recorder->purchases[0].unconsumeItems[0].itemId, "rollbound.diamond.tier1");
            // No frame runs between this call and the next restart, so the consumption must be in
            // the store's file by the time the old world is gone, or the second launch would
            // report the order again.
            HalvexAccount::instance().consumeItem(order);
        } else {
            EXPECT_TRUE(recorder->purchases.empty()) << "a consumed purchase is not reported again";
        }
    }
}

}  // namespace
}  // namespace game::testing
