// The analytics facade marks where events happen and leaves no trace of them.
#include <functional>
#include <vector>

#include "src/sdk/analytics/AnalyticsHelper.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

// Calls the analytics operations with ordinary, absent and negative values, and then checks that
// the native journal, the scheduled work and the captured log lines are all empty.
class AnalyticsTest : public SdkFixture {};

TEST_F(AnalyticsTest, EveryOperationLeavesNoTrace) {
    // Both records are emptied first, so entries left by the fixture's start cannot be mistaken
    // for output of the calls.
    runtime().clearJournal();
    lines.clear();
    const std::vector<std::function<void()>> calls = {
        [] { AnalyticsHelper::setUserProperty("user_id", "100000000001"); },
        [] { AnalyticsHelper::setUserProperty(std::nullopt, std::nullopt); },
        [] { AnalyticsHelper::logEventBeginCheckout("rollbound.diamond1"); },
        [] { AnalyticsHelper::logEventResourceFlowTypeSource("gem", 50, "chest", "daily"); },
        [] { AnalyticsHelper::logEventResourceFlowTypeSink(std::nullopt, -3, std::nullopt, std::nullopt); },
        [] { AnalyticsHelper::logEventShowAd("Cps", "Rewarded"); },
        [] { AnalyticsHelper::logEventLoadAdFailed("Cps", "Banner", "no fill"); },
        [] { AnalyticsHelper::logEventRequestWatchRewardedAd("FreeDiamonds"); },
        [] { AnalyticsHelper::logEventWatchRewardedAdSuccess(std::nullopt); },
    };
    for (const auto& call : calls) EXPECT_NO_THROW(call());
    // Work put off to a later frame would show only after stepping, so a few frames run before the
    // checks.
    step(3);
    EXPECT_TRUE(runtime().journal().empty()) << "nothing reaches the native side";
    EXPECT_EQ(runtime().scheduledCount(), 0u);
    EXPECT_TRUE(lines.empty()) << "nothing is logged";
}

}  // namespace
}  // namespace game::testing
