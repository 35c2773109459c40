// The shop demo with the SDK's sheets drawn as in the window, used with the pointer.
#include "engine/audio/AudioListener.h"
#include "engine/platform/Screen.h"
#include "engine/platform/native/HalvexSheetWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "src/scenes/demos/ShopDemoScene.h"
#include "src/shop/store/IapHelper.h"
#include "tests/shop/ShopFixture.h"

namespace game::testing {
namespace {

using engine::native::HalvexSheetWindow;

// Drives the loaded ShopDemo scene with pointer taps and checks what the player is left with:
// diamonds, the status line, game speed, sound and the pausing source. The constructor starts the
// SDK and makes HalvexSheetWindow its presenter before the scene is loaded, so that ads and
// payments open as windows whose buttons a test can tap. A test then taps a button, steps a few
// frames until the sheet is up, answers it and reads the result.
class ShopDemoTest : public SdkFixture {
protected:
    ShopDemoTest() {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        startSdk();
        native().setPresenter(HalvexSheetWindow::present);
        registerScenes();
        engine::SceneManager::loadScene("ShopDemo");
        stepSeconds(1);
    }
    // An object that is missing and one that is inactive both read as not shown, so a closed sheet
    // passes whether it was destroyed or merely hidden.
    bool shown(const char* name) {
        engine::GameObject* go = find(name);
        return go && go->activeInHierarchy();
    }
    std::string status() { return find("Status")->getComponent<engine::Text>()->text(); }
    // Without a tracker this reads None, the same as a running game. The check for Ad while the
    // sheet is up therefore also proves that a tracker exists.
    IngamePausingSource source() {
        IngamePausingTracker* t = IngamePausingTracker::instance();
        return t ? t->pausingSource : IngamePausingSource::None;
    }
};

TEST_F(ShopDemoTest, AnAdWatchedToTheEndPaysWhileTheGameWaits) {
    const int before = DiamondResource::value();
    ASSERT_TRUE(tap("WatchAd"));
    step(2);
    ASSERT_TRUE(shown(HalvexSheetWindow::kAdObjectName));
    EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the game stands still under the ad";
    EXPECT_EQ(engine::AudioListener::volume(), 0.f) << "and is silent";
    EXPECT_EQ(source(), IngamePausingSource::Ad);
    // The sheet stays open for two more seconds to show that the reward hangs on the answer and
    // not on time passing.
    stepSeconds(2);
    EXPECT_EQ(DiamondResource::value(), before) << "nothing is paid while the ad is up";

    ASSERT_TRUE(tap(HalvexSheetWindow::kAdCompleteButton));
    stepSeconds(1);
    EXPECT_FALSE(shown(HalvexSheetWindow::kAdObjectName));
    EXPECT_EQ(DiamondResource::value(), before + ShopDemo::kAdReward);
    EXPECT_EQ(status(), scenekit::text("shopDemo.status.rewarded", ShopDemo::kAdReward));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);
    EXPECT_EQ(source(), IngamePausingSource::None);
}

TEST_F(ShopDemoTest, AnAdClosedEarlyPaysNothing) {
    const int before = DiamondResource::value();
    ASSERT_TRUE(tap("WatchAd"));
    step(2);
    ASSERT_TRUE(tap(HalvexSheetWindow::kAdCloseButton));
    stepSeconds(1);
    EXPECT_FALSE(shown(HalvexSheetWindow::kAdObjectName));
    EXPECT_EQ(DiamondResource::value(), before);
    EXPECT_EQ(status(), scenekit::text("shopDemo.status.noReward"));
    // Sound has to come back on the road without a reward too, not just after a payout.
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);
}

TEST_F(ShopDemoTest, TheSheetOutlivesASceneSwitchUnderIt) {
    const int before = DiamondResource::value();
    ASSERT_TRUE(tap("WatchAd"));
    step(2);
    // Loads the same scene again while the ad is up. The sheet must still be found afterwards, and
    // its answer must still pay and set the time scale back to 1.
    engine::SceneManager::loadScene("ShopDemo");
    step(3);
    ASSERT_TRUE(shown(HalvexSheetWindow::kAdObjectName));
    ASSERT_TRUE(tap(HalvexSheetWindow::kAdCompleteButton));
    stepSeconds(1);
    EXPECT_EQ(DiamondResource::value(), before + ShopDemo::kAdReward);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(ShopDemoTest, APackBoughtOnTheStoreSheet) {
    std::vector<std::string> granted;
    // Notes the product id and answers true, which reports the order as granted. The empty
    // unconsumed list at the end rests on that answer.
    IapHelper::setGrantingCall([&](const PaidOrder& order) {
        granted.push_back(order.pid);
        return true;
    });
    ASSERT_TRUE(tap("BuyPack"));
    step(2);
    ASSERT_TRUE(shown(HalvexSheetWindow::kPaymentObjectName));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // Cancelling comes first, so the second tap on BuyPack also shows that a cancelled purchase
    // leaves the button usable.
    ASSERT_TRUE(tap(HalvexSheetWindow::kCancelButton));
    step(4);
    EXPECT_FALSE(shown(HalvexSheetWindow::kPaymentObjectName));
    EXPECT_EQ(status(), scenekit::text("shopDemo.status.cancelled"));
    EXPECT_TRUE(granted.empty());

    ASSERT_TRUE(tap("BuyPack"));
    step(2);
    ASSERT_TRUE(tap(HalvexSheetWindow::kPayButton));
    step(4);
    // Comparing the whole list shows that the cancelled try granted nothing and that the paid one
    // was granted once.
    EXPECT_EQ(granted, std::vector<std::string>{"rollbound.diamond1"});
    EXPECT_EQ(status(), scenekit::text("shopDemo.status.bought", "Diamond1"));
    EXPECT_TRUE(native().unconsumed().empty());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(ShopDemoTest, APaidPackWithNothingToGrantItWaits) {
    // With no granting call the payment still goes through, but the order stays unconsumed and the
    // status line has to name it.
    IapHelper::setGrantingCall(nullptr);
    ASSERT_TRUE(tap("BuyPack"));
    step(2);
    ASSERT_TRUE(tap(HalvexSheetWindow::kPayButton));
    step(4);
    ASSERT_EQ(native().unconsumed().size(), 1u);
    const std::int64_t order = native().unconsumed()[0].value("gameOrderId", std::int64_t{0});
    EXPECT_EQ(status(), scenekit::text("shopDemo.status.waiting", std::to_string(order)));
}

}  // namespace
}  // namespace game::testing
