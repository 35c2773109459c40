// Every event of the analytics facade as the host's analytics library receives it.
#include "engine/platform/native/AnalyticsLibrary.h"
#include "src/sdk/analytics/AnalyticsHelper.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

using engine::Json;
using engine::native::AnalyticsLibrary;

class AnalyticsTest : public SdkFixture {
protected:
    AnalyticsLibrary& library() { return runtime().analytics(); }
};

TEST_F(AnalyticsTest, EveryEventWithItsParametersInOrder) {
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string event;
        std::string parameters;  // as JSON, in order
    };
    const std::vector<Case> cases = {
        {"checkout", [] { AnalyticsHelper::logEventBeginCheckout("rollbound.diamond.tier1"); }, "begin_checkout",
         R"({"pid":"rollbound.diamond.tier1"})"},
        {"source", [] { AnalyticsHelper::logEventResourceFlowTypeSource("gem", 50, "chest", "daily"); }, "resource_source",
         R"({"currency":"gem","amount":50,"itemType":"chest","itemId":"daily"})"},
        {"sink", [] { AnalyticsHelper::logEventResourceFlowTypeSink("coin", -3, "shop", std::nullopt); }, "resource_sink",
         R"({"currency":"coin","amount":-3,"itemType":"shop","itemId":null})"},
        {"show ad", [] { AnalyticsHelper::logEventShowAd("halvex", "rewarded"); }, "show_ad", R"({"service":"halvex","format":"rewarded"})"},
        {"load failed", [] { AnalyticsHelper::logEventLoadAdFailed("halvex", "banner", "no fill"); }, "load_ad_failed",
         R"({"service":"halvex","format":"banner","error":"no fill"})"},
        {"rewarded request", [] { AnalyticsHelper::logEventRequestWatchRewardedAd("free_gems"); }, "request_watch_rewarded_ad",
         R"({"item_id":"free_gems"})"},
        {"rewarded success, absent item", [] { AnalyticsHelper::logEventWatchRewardedAdSuccess(std::nullopt); }, "watch_rewarded_ad_success",
         R"({"item_id":null})"},
    };
    for (const Case& c : cases) {
        library().clear();
        c.call();
        ASSERT_EQ(library().events().size(), 1u) << c.name;
        EXPECT_EQ(library().events()[0].name, c.event) << c.name;
        EXPECT_EQ(engine::dumpJson(library().events()[0].parameters), c.parameters) << c.name;
    }
    EXPECT_EQ(runtime().journalOf(AnalyticsLibrary::kClassName).size(), cases.size()) << "the calls are in the runtime journal";
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnalyticsTest, NothingIdentifyingGoesOutInTheClear) {
    struct Case {
        std::string name, value, sent;
    };
    const std::vector<Case> cases = {
        {"user_id", "100000000001", "<12 chars>"},
        {"sessionToken", "guest-7f3a", "<10 chars>"},
        {"deviceId", "abc", "<3 chars>"},
        {"favourite_hero", "Knight", "Knight"},
        {"level_band", "10-20", "10-20"},
    };
    for (const Case& c : cases) {
        library().clear();
        AnalyticsHelper::setUserProperty(c.name, c.value);
        ASSERT_EQ(library().userProperties().size(), 1u) << c.name;
        EXPECT_EQ(library().userProperties()[0].first, c.name);
        EXPECT_EQ(library().userProperties()[0].second, c.sent) << c.name;
    }
    AnalyticsHelper::setUserProperty(std::nullopt, std::nullopt);
    EXPECT_EQ(library().userProperties().back(), (std::pair<std::string, std::string>{"", ""}));
}

TEST_F(AnalyticsTest, AMissingLibraryNeverFailsTheCaller) {
    runtime().removeClass(AnalyticsLibrary::kClassName);
    lines.clear();
    EXPECT_NO_THROW(AnalyticsHelper::logEventShowAd("halvex", "interstitial"));
    EXPECT_NO_THROW(AnalyticsHelper::setUserProperty("a", "b"));
    EXPECT_EQ(lines.size(), 2u) << "one warning each";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game::testing
