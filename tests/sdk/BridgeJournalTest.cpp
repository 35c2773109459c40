// Every facade call as the native side receives it: the method name and the marshalled arguments.
#include <functional>

#include "src/sdk/bridge/HalvexAccount.h"
#include "src/sdk/bridge/HalvexAds.h"
#include "src/sdk/bridge/HalvexAndroidBridge.h"
#include "src/sdk/bridge/HalvexBridgeHolder.h"
#include "src/sdk/bridge/MaskedJson.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

using engine::native::NativeValue;

// Checks the SDK facade from both sides of the native boundary. Calls going out are recorded in a
// journal and compared with the expected method name and argument text, while answers coming in
// are planted for a query and read back through the facade. The journal has to be cleared before
// each measured call, and handles are counted afterwards to show that none is kept. The last tests
// cover the JSON writers alone, without starting the SDK.
struct JournalCase {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> expected;  // the SDK class's calls, in order
};

class BridgeJournalTest : public SdkFixture {};

TEST_F(BridgeJournalTest, FacadeCallsReachTheNativeClassAsMarshalled) {
    HalvexSDK* sdk = startSdk();
    runtime().clearJournal();
    auto& account = HalvexAccount::instance();
    auto& ads = HalvexAdsHolder::instance();
    // Pins down rules that are easy to break. An env id is put before the order as E|O. With an
    // empty env id startPayment sends just O, but oneStepPay still sends |O. An order id goes out
    // as text, because 9007199254740993 is 2^53 + 1, which a double cannot hold. An empty expected
    // list means that the call must not reach the native side.
    const std::vector<JournalCase> cases = {
        {"login type by name", [&] { account.loginWithTypeAsync(LoginType::GOOGLE_PLAY, {}, {}); }, {R"(loginWithTypeAsync("GOOGLE_PLAY"))"}},
        {"bind type by name", [&] { account.bindWithTypeAsync(LoginType::FACEBOOK, {}, {}); }, {R"(bindWithTypeAsync("FACEBOOK"))"}},
        {"banner by number", [&] { ads.ShowOrReShowBanner(BannerPosition::BOTTOM); }, {"ShowOrReShowBanner(1)"}},
        {"absent extra info is {}", [&] { account.startPayment("rollbound.diamond.tier1", "o-1", {}, {}); },
         {R"(startPayment("rollbound.diamond.tier1", "o-1", "{}"))"}},
        {"extra info in order", [&] { account.startPaymentWithExtraInfo("x", "o", TextMap{{"b", "2"}, {"a", "1"}}, {}, {}); },
         {R"(startPayment("x", "o", "{\"b\":\"2\",\"a\":\"1\"}"))"}},
        {"env id before the order", [&] { account.startPaymentWithEnvId("x", "O", "E", {}, {}); }, {R"(startPayment("x", "E|O", "{}"))"}},
        {"empty env id leaves the order", [&] { account.startPaymentWithEnvId("x", "O", "", {}, {}); }, {R"(startPayment("x", "O", "{}"))"}},
        {"one-step with empty env id keeps the separator", [&] { account.oneStepPayWithEnvId("x", "O", "", {}, {}); },
         {R"(oneStepPay("x", "|O"))"}},
        {"order id above 2^53 keeps its digits", [&] { account.consumeItem(9007199254740993LL); }, {R"(consumeItem("9007199254740993"))"}},
        {"absent text is null", [&] { account.BindTransferCode(std::nullopt, {}, {}); }, {"bindTransferCode(null)"}},
        {"auto login passes the flag", [&] { account.autoLoginAsync(true, {}, {}); }, {"autoLoginAsync(true)"}},
        {"default ad entry", [&] { ads.HasReward(); }, {R"(HasReward("DefaultValue"))"}},
        {"show reward by entry", [&] { ads.ShowReward(kSdkDefaultText); }, {R"(ShowReward("DefaultValue"))"}},
        {"rewarded listener makes no call", [&] { ads.SetHalvexSDKRewardedVideoListener(nullptr); }, {}},
        {"web listener makes one call", [&] { ads.SethalvexSDKWebAdListener(nullptr); }, {"SetWebAdListener()"}},
        {"banner colour as four floats", [&] { ads.SetBannerBackgroundColor(1, 0.5f, 0.25f, 0); },
         {"SetBannerBackgroundColor(1.0f, 0.5f, 0.25f, 0.0f)"}},
        {"app open timeout as a float", [&] { ads.ShowAppOpenWithTimeout(5); }, {"ShowAppOpenWithTimeout(5.0f)"}},
        {"restore makes no call", [&] { account.restorePurchases(); }, {}},
        {"restore with callbacks makes no call", [&] { account.restorePurchasesWithCallback({}, {}); }, {}},
        {"log without parameters sends null", [&] { sdk->Log("level_up"); }, {R"(Log("{\"eventName\":\"level_up\",\"params\":null}"))"}},
        {"log with parameters nests them", [&] { sdk->logThirdEvent("e", TextMap{{"k", "v"}}); },
         {R"(logThirdEvent("{\"eventName\":\"e\",\"params\":{\"k\":\"v\"}}"))"}},
        {"absent custom event makes no call", [&] { sdk->logThirdEventWithCustomEvent(nullptr); }, {}},
        {"level as a boxed int", [&] { sdk->logThirdLevel(7); }, {"logThirdLevel(7)"}},
        {"share passes the bytes", [&] { sdk->shareFacebook("https://x", {1, 2, 3}, {}, {}); }, {R"(shareFacebookAsync("https://x", bytes[3]))"}},
        {"role login texts", [&] { sdk->UploadRoleLogin("1", "s", "r", "n"); }, {R"(UploadRoleLogin("1", "s", "r", "n"))"}},
    };
    for (const JournalCase& c : cases) {
        // Each case starts from an empty journal and the full list is compared, so an extra call
        // or a changed order fails as well.
        runtime().clearJournal();
        c.call();
        EXPECT_EQ(calls(), c.expected) << c.name;
    }
    // Handles taken while marshalling arguments must all have been released, across all the cases
    // together.
    EXPECT_EQ(runtime().liveHandles(), 0u);
}

TEST_F(BridgeJournalTest, AnswersAreReadAsTheBridgePromises) {
    startSdk();
    IHalvexSDKPlatform& platform = HalvexBridgeHolder::platform();
    struct LaunchCase {
        std::optional<std::string> answer;
        int expected;
    };
    // Surrounding spaces, group separators, exponents and parentheses for negatives are accepted,
    // so (5) reads as -5. A whole value such as 3.0 passes, while 3.5, plain words, an absent
    // answer and 99999999999, which is beyond 32 bits, all give -1.
    const LaunchCase launches[] = {{" 42 ", 42}, {"1,000", 1000}, {"abc", -1}, {std::nullopt, -1}, {"-7", -7},
                                   {"3.0", 3},   {"3.5", -1},     {"1e3", 1000}, {"(5)", -5},       {"99999999999", -1}};
    for (const LaunchCase& c : launches) {
        native().setQueryAnswer("tryLaunchOrOpenAppStore", NativeValue::text(c.answer));
        EXPECT_EQ(platform.tryLaunchOrOpenAppStore("p", "c", std::nullopt), c.expected) << c.answer.value_or("(absent)");
    }
    // The absent third argument arrives as the quoted text null. That differs from
    // BindTransferCode, where absent text is a real null.
    EXPECT_EQ(calls().back(), R"(tryLaunchOrOpenAppStore("p", "c", "null"))");

    // The account id is read as a 64-bit integer. Going through a double would lose the last digit
    // of this value.
    native().setQueryAnswer("getGameAccountId", NativeValue::text(" 9007199254740993 "));
    EXPECT_EQ(HalvexAccount::instance().getGameAccountId(), 9007199254740993LL);
    // Unlike the launch query, an unreadable account id is reported by an exception and not by -1.
    for (const char* bad : {"12x", "", "1.5"}) {
        native().setQueryAnswer("getGameAccountId", NativeValue::text(bad));
        EXPECT_THROW(HalvexAccount::instance().getGameAccountId(), SdkFormatError) << bad;
    }

    native().setQueryAnswer("getShopItems", NativeValue::text(""));
    EXPECT_FALSE(HalvexAccount::instance().getShopItems().has_value());
    native().clearQueryAnswer("getShopItems");
    ASSERT_TRUE(HalvexAccount::instance().getShopItems().has_value());
    EXPECT_FALSE(HalvexAccount::instance().getShopItems()->items.empty());

    EXPECT_EQ(HalvexAdsHolder::instance().GetLoadingStatusSummary().front().first, "rewarded");
    // An array, an object holding a bare number and text that is not JSON all end in the same
    // error type, so a caller needs only one handler.
    for (const char* bad : {"[]", R"({"a":1})", "not json"}) {
        native().setQueryAnswer("GetLoadingStatusSummary", NativeValue::text(bad));
        EXPECT_THROW(HalvexAdsHolder::instance().GetLoadingStatusSummary(), SdkTypeError) << bad;
    }

    // Only two fields are supplied. The others keep their defaults, -1 for isVpn and the default
    // text for model, instead of failing the read.
    native().setQueryAnswer("GetStaticInfo", NativeValue::text(R"({"band":"B","brand":"X"})"));
    StaticInfo info = platform.GetStaticInfo();
    EXPECT_EQ(info.band, "B");
    EXPECT_EQ(info.isVpn, -1);
    EXPECT_EQ(info.model, kSdkDefaultText);
}

TEST_F(BridgeJournalTest, NativeErrorsReachTheCallerAndHandlesAreReleased) {
    startSdk();
    // The planted error applies to one call only. It must pass through the facade unchanged and
    // release its handles on the way, and the next call works again.
    native().throwOnNextCall("isLogin", "native crash");
    EXPECT_THROW(HalvexAccount::instance().isLogin(), engine::native::NativeException);
    EXPECT_EQ(runtime().liveHandles(), 0u);
    EXPECT_NO_THROW(HalvexAccount::instance().isLogin());
}

TEST(CustomEventTest, DictionaryKeepsOrderAndReadsPricesInvariantly) {
    CustomEvent onlyName;
    // The tag is reset so that it counts as absent, and absent fields are left out of the JSON
    // altogether.
    onlyName.eventTag.reset();
    onlyName.eventName = "open";
    EXPECT_EQ(onlyName.ToJson(), R"({"eventName":"open"})");

    CustomEvent blank;
    // A name made only of spaces is treated like a missing one, which leaves an empty object.
    blank.eventName = "   ";
    blank.eventTag.reset();
    EXPECT_EQ(blank.ToJson(), "{}");

    CustomEvent priced;
    priced.eventName = "buy";
    priced.eventTag = "purchase";
    // Under the purchase tag the price text 12.5 is written as a JSON number, with a point as the
    // decimal separator whatever the locale.
    priced.logs = engine::Json{{"price", "12.5"}, {"sku", "a"}};
    EXPECT_EQ(priced.ToJson(), R"({"eventName":"buy","eventTag":"purchase","logs":{"price":12.5,"sku":"a"}})");
    // A decimal comma is not read as a number, so the price is dropped while the rest of the logs
    // stays.
    priced.logs = engine::Json{{"price", "12,5"}, {"sku", "a"}};
    EXPECT_EQ(priced.ToJson(), R"({"eventName":"buy","eventTag":"purchase","logs":{"sku":"a"}})");

    // The same logs under another tag are written as they are, with the price still as text. An
    // empty revenue object is present and not absent, so it is written, ahead of logs.
    CustomEvent other = priced;
    other.eventTag = "misc";
    other.revenue = engine::Json::object();
    EXPECT_EQ(other.ToJson(), R"({"eventName":"buy","eventTag":"misc","revenue":{},"logs":{"price":"12,5","sku":"a"}})");
}

TEST(MaskedJsonTest, SecretsKeepOnlyTheirLength) {
    LoginResult login;
    login.sessionToken = "abcdef";
    // Two checks are needed: the token must not appear anywhere in the output, and its length of 6
    // must.
    EXPECT_EQ(MaskedJson::writeRecord(login).find("abcdef"), std::string::npos);
    EXPECT_NE(MaskedJson::writeRecord(login).find("<6 chars>"), std::string::npos);
    // Masking goes by exact field name: transferCode and appKey are hidden, while a field called
    // just key keeps its value.
    EXPECT_EQ(MaskedJson::writeText(R"({"transferCode":"TC1","appKey":"zz","key":"ad"})"),
              R"({"transferCode":"<3 chars>","appKey":"<2 chars>","key":"ad"})");
    // Text that cannot be parsed has no field names to go by, so the whole of it is replaced by
    // its length of 8.
    EXPECT_EQ(MaskedJson::writeText("not json"), "<8 chars, not JSON>");
}

}  // namespace
}  // namespace game::testing
