// The SDK demo screen headless, through the same row handlers the window's buttons run.
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/platform/native/ConsentLibrary.h"
#include "src/sdk/bridge/HalvexAccount.h"
#include "src/sdk/demo/HalvexSDKDemo.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

class SdkDemoTest : public SdkFixture {
protected:
    // The SDK gets three frames of its own before the demo is created, so its start-up answers are
    // in by then. The web switch is set before the demo's first frame.
    HalvexSDKDemo* startDemo(bool hasTestWeb = false) {
        startSdk();
        step(3);
        auto* demo = engine::GameObject::create("HalvexSDKDemo")->addComponent<HalvexSDKDemo>();
        demo->hasTestWeb = hasTestWeb;
        step(3);
        return demo;
    }
    // The rows are asked for anew on every call, so a list taken earlier does not follow later
    // changes to the demo's fields.
    std::vector<std::string> keys(HalvexSDKDemo& demo) {
        std::vector<std::string> out;
        for (const auto& row : demo.rows()) out.push_back(row.key);
        return out;
    }
    bool logged(HalvexSDKDemo& demo, const std::string& part) {
        for (const auto& line : demo.logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SdkDemoTest, ButtonsDriveTheNativeCalls) {
    HalvexSDKDemo* demo = startDemo();
    struct Case {
        const char* key;
        std::string call;  // the first native call of the SDK class it makes
    };
    // The texts are prefixes of the described call. Arguments that a case does not pin are left
    // off the end, as with the last one of tryLaunchOrOpenAppStore or the bytes of the shared
    // image.
    const std::vector<Case> cases = {
        {"sdkDemo.launchStore", R"(tryLaunchOrOpenAppStore("com.rollbound.partner", "com.rollbound.partner.Main", )"},
        {"sdkDemo.umpParameters", "GetUMPParameters()"},
        {"sdkDemo.privacyRequired", "IsPrivacyOptionsRequired()"},
        {"sdkDemo.privacyForm", "ShowPrivacyOptionsForm()"},
        {"sdkDemo.debugGeography", "SetDebugGeography(1)"},
        {"sdkDemo.appOpen", "ShowAppOpenWithTimeout(5"},
        {"sdkDemo.hasReward2", R"(HasReward("DemoEntry"))"},
        {"sdkDemo.showInterstitial", R"(ShowInterstitial("DefaultValue"))"},
        {"sdkDemo.bannerSafeBottom", "ShowOrReShowBanner(3)"},
        {"sdkDemo.removeBanner", "RemoveBanner()"},
        {"sdkDemo.log", R"(Log()"},
        {"sdkDemo.tagAdRevenue", "logThirdEventWithCustomEvent("},
        {"sdkDemo.loginFacebook", R"(loginWithTypeAsync("FACEBOOK"))"},
        {"sdkDemo.unbindSystem", R"(unbindWithTypeAsync("GOOGLE_PLAY"))"},
        {"sdkDemo.generateCode", "generateTransferCode()"},
        {"sdkDemo.oneStepPay", R"(oneStepPay("rollbound.demo.item", "DefaultValue"))"},
        {"sdkDemo.subscriptions", "querySubscriptionAsync()"},
        {"sdkDemo.shareImage", R"(shareFacebookAsync("", bytes[)"},
    };
    for (const Case& c : cases) {
        // Without this, the first entry would be a call from start-up or from the previous row.
        // The journal is read with no step after the press, so a row has to make its native call
        // at once.
        runtime().clearJournal();
        ASSERT_TRUE(demo->press(c.key)) << c.key;
        std::vector<std::string> made = calls();
        ASSERT_FALSE(made.empty()) << c.key;
        EXPECT_EQ(made[0].substr(0, c.call.size()), c.call) << c.key;
    }
}

TEST_F(SdkDemoTest, LoggingRowsSendTheirEventNamesAndMaps) {
    HalvexSDKDemo* demo = startDemo();
    struct Case {
        const char* key;
        std::vector<std::string> parts;  // each in the call, escaped as the journal shows it
    };
    // The journal shows the JSON as a quoted argument, so its inner quotes carry backslashes. The
    // raw strings here keep those backslashes as part of the text searched for.
    const std::vector<Case> cases = {
        {"sdkDemo.logThree", {"demo_c", "demo_value"}},
        {"sdkDemo.logSixRevenue", {"demo_f", R"(\"revenue\":\"0.99\")"}},
        {"sdkDemo.tagAdRevenue", {"ad_revenue", "orderId"}},
        {"sdkDemo.tagPurchase", {"purchase", "productId", "demo_extra"}},
    };
    for (const Case& c : cases) {
        runtime().clearJournal();
        ASSERT_TRUE(demo->press(c.key)) << c.key;
        ASSERT_EQ(calls().size(), 1u) << c.key;
        // Rows whose key begins with sdkDemo.log send their own label as the event name, so the
        // expected name comes from the text table. The tag rows send fixed names, which their
        // parts list.
        if (std::string_view(c.key).starts_with("sdkDemo.log")) {
            const std::string name = R"(\"eventName\":\")" + engine::Texts::get(c.key) + R"(\")";
            EXPECT_NE(calls()[0].find(name), std::string::npos) << c.key << ": its label as event name";
        }
        for (const std::string& part : c.parts) EXPECT_NE(calls()[0].find(part), std::string::npos) << c.key << " lacks " << part << " in " << calls()[0];
    }
}

TEST_F(SdkDemoTest, AnswersReachTheLogWithSecretsMasked) {
    HalvexSDKDemo* demo = startDemo();
    demo->press("sdkDemo.loginDevice");
    demo->press("sdkDemo.accountId");
    demo->press("sdkDemo.generateCode");
    step(4);
    ASSERT_TRUE(demo->transferCode);
    // The demo's field keeps the full code while its log must not. The copy serves both as the
    // text to search for and, further down, as the expected argument of the bind call.
    const std::string code = *demo->transferCode;
    for (const std::string& line : demo->logLines) {
        EXPECT_EQ(line.find("guest-7f3a91c2d4e65b08"), std::string::npos) << line;
        EXPECT_EQ(line.find(code), std::string::npos) << line;
    }
    // These are the engine's log lines caught by the fixture, a separate list from the demo's
    // on-screen log; the code must stay out of both.
    for (const std::string& line : lines) EXPECT_EQ(line.find(code), std::string::npos) << line;
    EXPECT_TRUE(logged(*demo, "session token length: 22"));
    demo->press("sdkDemo.userInfo");
    step(4);
    EXPECT_TRUE(logged(*demo, "user info success: "));
    EXPECT_TRUE(logged(*demo, "\"uniqeId\":\"<")) << "the linked accounts' ids keep their length only";
    // A masked value shows only its length, so a code of 8 characters would appear as "<8 chars>".
    EXPECT_TRUE(logged(*demo, "\"transferCode\":\"<" + std::to_string(code.size()) + " chars>\""));

    runtime().clearJournal();
    demo->press("sdkDemo.bindCode");
    EXPECT_EQ(calls(), std::vector<std::string>{"bindTransferCode(\"" + code + "\")"}) << "the stored code is used";
}

TEST_F(SdkDemoTest, RowsFollowTheWebSwitchAndTheStoredItems) {
    HalvexSDKDemo* plain = startDemo(false);
    std::vector<std::string> without = keys(*plain);
    EXPECT_EQ(std::count(without.begin(), without.end(), "sdkDemo.webAdReady"), 0);
    EXPECT_EQ(std::count(without.begin(), without.end(), "sdkDemo.item"), 0) << "no item rows before a list arrives";
    EXPECT_EQ(without[6], "sdkDemo.appOpen") << "the rows after the web rows move up by two";

    // Setting the result directly stands in for a store answer. Three items should add three rows
    // right below the sdkDemo.shopItems row, which moves sdkDemo.oneStepPay to four places after
    // it.
    plain->shopItemResult = ShopItemResult{{ShopItem{"a", {}, {}, {}, "$1"}, ShopItem{"b", {}, {}, {}, "$2"}, ShopItem{"c", {}, {}, {}, "$3"}}};
    std::vector<std::string> with = keys(*plain);
    auto shopRow = std::find(with.begin(), with.end(), "sdkDemo.shopItems");
    ASSERT_NE(shopRow, with.end());
    EXPECT_EQ(*(shopRow + 1), "sdkDemo.item");
    EXPECT_EQ(*(shopRow + 3), "sdkDemo.item");
    EXPECT_EQ(*(shopRow + 4), "sdkDemo.oneStepPay");
    // Two places after the shop row is the second item, so the label must combine the id b with
    // the price $2.
    EXPECT_EQ(plain->rows()[static_cast<std::size_t>(shopRow - with.begin() + 2)].label,
              engine::Texts::get("sdkDemo.item") + "b" + engine::Texts::get("sdkDemo.itemSeparator") + "$2");

    // Flipped on a running demo: the next call to rows() picks it up. The two web rows take places
    // 6 and 7 and push sdkDemo.appOpen from 6 to 8.
    plain->hasTestWeb = true;
    std::vector<std::string> web = keys(*plain);
    EXPECT_EQ(web[6], "sdkDemo.webAdReady");
    EXPECT_EQ(web[8], "sdkDemo.appOpen");

    // The first row leaves the top quarter to the log, plus one button height and 15. On a screen
    // 1300 high a button is 100 high, so row 0 starts at 325 + 100 + 15 = 440, and rows 1 and 2
    // lie 110 apart.
    EXPECT_EQ(plain->rowTop(0), engine::Screen::height() / 4 + plain->buttonHeight + 15);
    EXPECT_EQ(plain->rowTop(2) - plain->rowTop(1), plain->buttonHeight + 10);
    EXPECT_EQ(plain->buttonWidth, engine::Screen::width() / 2);
    EXPECT_EQ(plain->buttonHeight, engine::Screen::height() / 13);
}

TEST_F(SdkDemoTest, TheLogKeepsTheNewestThirtyNewestFirst) {
    HalvexSDKDemo* demo = startDemo();
    demo->logLines.clear();
    for (int i = 1; i <= 40; ++i) demo->AddLog("line " + std::to_string(i));
    // The text is built before the count is read, so the test holds whether old lines are dropped
    // on adding or on building the text. Of 40 lines, 11 to 40 remain.
    const std::string text = demo->logText();
    EXPECT_EQ(demo->logLines.size(), 30u);
    EXPECT_EQ(text.substr(0, text.find('\n')), kSdkDefaultText);
    // The stored lines run oldest first, so the text has to reverse them. The line break in the
    // search keeps a number from matching the start of a longer one.
    EXPECT_LT(text.find("line 40\n"), text.find("line 39\n"));
    EXPECT_NE(text.find("line 11\n"), std::string::npos);
    EXPECT_EQ(text.find("line 10\n"), std::string::npos);
}

TEST_F(SdkDemoTest, PurchaseItemsAreConsumedInListOrder) {
    HalvexSDKDemo* demo = startDemo();
    demo->logLines.clear();
    native().inject("getPurchaseItems", R"({"unconsumeItems":[{"gameOrderId":11,"itemId":"x"},{"gameOrderId":12,"itemId":"y"}]})");
    // The injected message is queued and has not run yet, so clearing here removes only the
    // start-up calls and leaves the journal to the two consumptions.
    runtime().clearJournal();
    step(3);
    EXPECT_EQ(calls(), (std::vector<std::string>{R"(consumeItem("11"))", R"(consumeItem("12"))"}));
    // The log shows that the first item is finished before the second begins. The ids arrive as
    // numbers in the payload but go to consumeItem as text.
    EXPECT_EQ(demo->logLines, (std::vector<std::string>{"unconsumed: x | 11, consuming", "consumed: x | 11", "unconsumed: y | 12, consuming",
                                                        "consumed: y | 12"}));
}

TEST_F(SdkDemoTest, PrivacyFormAnswerPicksItsFormat) {
    HalvexSDKDemo* demo = startDemo();
    struct Case {
        engine::native::HalvexNativeSdk::Answer answer;
        std::string line;
    };
    // Success and failure use different wordings, and both carry a code: 200 on success, the
    // native code on failure.
    const std::vector<Case> cases = {
        {engine::native::HalvexNativeSdk::Answer::success(), "privacy form done: 200, form closed"},
        {engine::native::HalvexNativeSdk::Answer::failure(7, "no form"), "privacy form failed: 7, no form"},
    };
    for (const Case& c : cases) {
        native().script("ShowPrivacyOptionsForm", {c.answer});
        demo->press("sdkDemo.privacyForm");
        step(3);
        EXPECT_EQ(demo->logLines.back(), c.line);
    }
}

TEST_F(SdkDemoTest, TouchesScrollTheLogInTheTopQuarterAndTheButtonsElsewhere) {
    HalvexSDKDemo* demo = startDemo();
    const float h = static_cast<float>(engine::Screen::height());
    struct Case {
        float y;
        engine::Vector2 log, buttons;
    };
    // Input y grows upwards, so 0.9 of the height lies in the top quarter. The same drag of 30
    // right and 40 up moves the log on both axes, with x reversed, but the buttons only
    // vertically.
    const std::vector<Case> cases = {
        {h * 0.9f, {-30, 40}, {0, 0}},
        {h * 0.5f, {0, 0}, {0, 40}},
    };
    for (const Case& c : cases) {
        // Both cases share one demo, so the offsets left by the first drag must not count towards
        // the second.
        demo->logScroll = {};
        demo->buttonScroll = {};
        // Press, move and release each get a frame of their own, so the demo sees the move as a
        // change from the pressed position.
        engine::Input::pointerDown({100, c.y});
        step();
        engine::Input::pointerMove({130, c.y + 40});
        step();
        engine::Input::pointerUp({130, c.y + 40});
        step();
        EXPECT_FLOAT_EQ(demo->logScroll.x, c.log.x) << c.y;
        EXPECT_FLOAT_EQ(demo->logScroll.y, c.log.y) << c.y;
        EXPECT_FLOAT_EQ(demo->buttonScroll.y, c.buttons.y) << c.y;
    }
}

}  // namespace
}  // namespace game::testing
