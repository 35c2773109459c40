/*
 * Tests the in-memory versions of haptics, the review flow and the clipboard, which record or
 * answer without a device or a store. Haptic calls are checked against the recorded list, and
 * clipboard calls against memory or a backend made of two functions. Review answers travel through
 * MainThreadDispatcher, so a test must call runPending before it looks at a result. These services
 * keep static state, which the two fixtures reset around their tests and the clipboard test resets
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/ReviewService.h"

using namespace engine;
using enginetest::LogCapture;

namespace {
// Fields not set here keep their defaults, and the tests compare whole events, so a recorded
// impact must leave the rest at its defaults too.
HapticEvent impactOf(HapticImpact kind) {
    HapticEvent e;
    e.impact = kind;
    return e;
}
HapticEvent continuousOf(float intensity, float sharpness, float duration) {
    HapticEvent e;
    e.kind = HapticEvent::Kind::Continuous;
    e.intensity = intensity;
    e.sharpness = sharpness;
    e.duration = duration;
    return e;
}
}  // namespace

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::setEnabled(true);
        Haptics::setSupportsContinuous(true);
        Haptics::clearRecorded();
    }
    // Resetting afterwards as well keeps a switched-off or limited setting from leaking into later
    // tests.
    void TearDown() override { SetUp(); }
};

TEST_F(HapticsTest, RecordsWhatPlaysInOrder) {
    Haptics::impact(HapticImpact::Medium);
    Haptics::impact(HapticImpact::Heavy);
    Haptics::continuous(0.9f, 0.9f, 1.5f);
    Haptics::continuous(2.0f, -1.0f, 0.25f);  // clamped to the unit range
    Haptics::continuous(0.5f, 0.5f, 0.0f);    // no duration: nothing
    EXPECT_EQ(Haptics::recorded(),
              (std::vector<HapticEvent>{impactOf(HapticImpact::Medium), impactOf(HapticImpact::Heavy),
                                        continuousOf(0.9f, 0.9f, 1.5f), continuousOf(1.0f, 0.0f, 0.25f)}));
}

TEST_F(HapticsTest, DisabledPlaysNothingAndUnsupportedContinuousFallsBackToHeavy) {
    Haptics::setEnabled(false);
    Haptics::impact(HapticImpact::Light);
    Haptics::continuous(0.9f, 0.9f, 1.0f);
    EXPECT_TRUE(Haptics::recorded().empty());

    Haptics::setEnabled(true);
    Haptics::setSupportsContinuous(false);
    // Without continuous support the call is replaced by one heavy impact, and its intensity,
    // sharpness and duration are dropped.
    Haptics::continuous(0.9f, 0.9f, 1.0f);
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticEvent>{impactOf(HapticImpact::Heavy)});
}

class ReviewServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReviewService::reset();
        // An answer still waiting in the queue may refer to locals of a test that has ended, so it
        // must be dropped before anything runs the queue again.
        MainThreadDispatcher::clear();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(ReviewServiceTest, RequestThenLaunchAnswerOnLaterFramesOnly) {
    std::optional<ReviewInfo> info;
    // The operation comes back at once and unfinished; runPending later fills it in and calls the
    // callback. info is captured by reference, so it has to live until then.
    auto request = ReviewService::requestReviewFlow([&](const ReviewOperation& op) { info = op.info; });
    EXPECT_FALSE(request->isDone);
    EXPECT_FALSE(info);
    MainThreadDispatcher::runPending();
    ASSERT_TRUE(request->isDone);
    EXPECT_TRUE(request->succeeded);
    ASSERT_TRUE(info);

    bool launched = false;
    auto launch = ReviewService::launchReviewFlow(*info, [&](const ReviewOperation& op) { launched = op.succeeded; });
    EXPECT_FALSE(launch->isDone);
    MainThreadDispatcher::runPending();
    EXPECT_TRUE(launched);
    EXPECT_EQ(ReviewService::launchedCount(), 1);

    auto again = ReviewService::launchReviewFlow(*info);  // a ticket serves once
    MainThreadDispatcher::runPending();
    EXPECT_TRUE(again->isDone);
    EXPECT_FALSE(again->succeeded);
    EXPECT_FALSE(again->error.empty());
    EXPECT_EQ(ReviewService::launchedCount(), 1);
}

TEST_F(ReviewServiceTest, StoreErrorsReachTheCaller) {
    ReviewService::setRequestError("no store account");
    auto failed = ReviewService::requestReviewFlow();
    ReviewService::setRequestError(std::nullopt);  // decided when asked, not when answered
    MainThreadDispatcher::runPending();
    EXPECT_FALSE(failed->succeeded);
    EXPECT_EQ(failed->error, "no store account");
    EXPECT_FALSE(failed->info);

    auto ok = ReviewService::requestReviewFlow();
    MainThreadDispatcher::runPending();
    ASSERT_TRUE(ok->info);
    ReviewService::setLaunchError("flow interrupted");
    auto launch = ReviewService::launchReviewFlow(*ok->info);
    MainThreadDispatcher::runPending();
    EXPECT_FALSE(launch->succeeded);
    EXPECT_EQ(launch->error, "flow interrupted");
    // A launch that ends in an error is not counted.
    EXPECT_EQ(ReviewService::launchedCount(), 0);
}

TEST_F(ReviewServiceTest, RequestReviewRunsBothSteps) {
    std::vector<bool> answers;
    ReviewService::requestReview([&](bool ok) { answers.push_back(ok); });
    // The first run answers the request, and that answer queues the launch; work queued during a
    // run waits for the next one, so two calls are needed.
    MainThreadDispatcher::runPending();
    EXPECT_TRUE(answers.empty());  // the launch is one more step
    MainThreadDispatcher::runPending();
    EXPECT_EQ(answers, std::vector<bool>{true});

    ReviewService::setRequestError("offline");
    ReviewService::requestReview([&](bool ok) { answers.push_back(ok); });
    // A failed request has no launch to follow, so the answer false arrives after one run and the
    // launch count stays at 1.
    MainThreadDispatcher::runPending();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(ReviewService::launchedCount(), 1);
}

// A ticket asked for and never launched ends with its world: the next world cannot launch it, and a process
// that starts world after world does not keep one for each.
TEST_F(ReviewServiceTest, ATicketEndsWithTheWorldThatAskedForIt) {
    // The ticket is returned by value because the operation holding it goes out of scope here.
    auto ask = [] {
        auto request = ReviewService::requestReviewFlow();
        MainThreadDispatcher::runPending();
        return *request->info;
    };
    auto launch = [](ReviewInfo info) {
        auto op = ReviewService::launchReviewFlow(info);
        MainThreadDispatcher::runPending();
        return op->succeeded;
    };
    ReviewInfo earlier;
    {
        // The inner block destroys this engine while its ticket is still unused, before the second
        // engine is built.
        Engine first(std::make_unique<HeadlessBackend>());
        earlier = ask();
    }
    Engine second(std::make_unique<HeadlessBackend>());
    // This ticket was never launched, so the refusal comes from the end of its world and not from
    // the rule that a ticket serves once.
    EXPECT_FALSE(launch(earlier));
    EXPECT_TRUE(launch(ask()));
    EXPECT_EQ(ReviewService::launchedCount(), 1);
}

TEST(Clipboard, MemoryByDefaultAndAPluggableSystemBackend) {
    Clipboard::resetBackend();
    EXPECT_TRUE(Clipboard::setText("123456"));
    EXPECT_EQ(Clipboard::getText(), "123456");

    std::string system;
    // The first function writes and the second reads. The added "!" shows that getText asks the
    // backend instead of returning the text last given to setText.
    Clipboard::setBackend({[&](const std::string& t) {
                               system = t;
                               return true;
                           },
                           [&] { return system + "!"; }});
    EXPECT_TRUE(Clipboard::setText("user 42"));
    EXPECT_EQ(system, "user 42");
    EXPECT_EQ(Clipboard::getText(), "user 42!");

    LogCapture log;
    // This backend refuses each write: setText passes the false on and logs an error.
    Clipboard::setBackend({[](const std::string&) { return false; }, [] { return std::string(); }});
    EXPECT_FALSE(Clipboard::setText("refused"));
    EXPECT_EQ(log.errors(), 1);
    Clipboard::setBackend({});  // incomplete: refused, the current one stays
    EXPECT_EQ(log.errors(), 2);
    // Had the empty backend been accepted or memory brought back, this would not fail the way the
    // refusing backend does.
    EXPECT_FALSE(Clipboard::setText("still refused"));

    Clipboard::resetBackend();
    // "user 42" went to the plugged-in backend alone, so memory still holds the text from the
    // start of the test.
    EXPECT_EQ(Clipboard::getText(), "123456");  // the memory clipboard kept its text
}
