// The free-ad-ticket window, opened through the popup factory and used with the pointer.
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/scenes/Scenes.h"
#include "src/shop/freeadticket/PopupFreeAdTicket.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/toast/Toast.h"
#include "tests/data/CommitCount.h"
#include "tests/shop/ShopFixture.h"

namespace game::testing {
namespace {

// Opens the free-ad-ticket window in a loaded shop scene and checks what its claims and packs do
// to tickets, diamonds, labels and commits. A test sets the counters or the balance, shows the
// window with open(), then taps a button or calls its handler directly. A direct call gets past a
// disabled button, so it tests the handler's own check. A grant by tap brings up a claim window in
// front, which closeClaim() reads and closes.
class PopupFreeAdTicketTest : public SdkFixture {
protected:
    PopupFreeAdTicketTest() {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        startSdk();
        registerScenes();
        engine::SceneManager::loadScene("ShopDemo");
        stepSeconds(1);
    }
    PopupFreeAdTicket* open() {
        CanvasGlobal::instance()->showPopupFreeAdTicket();
        // Gives the window time to appear. If it does not, the result is null, which each test
        // asserts before going on.
        step(60);
        engine::GameObject* go = find(PopupFreeAdTicket::kTemplateName);
        return go ? go->getComponent<PopupFreeAdTicket>() : nullptr;
    }
    static bool on(const engine::Ref<ILvFreeAdTicket>& row) { return row->button->interactable(); }
    // The amount of free ad tickets the claim window in front shows (-1 for none), then that window closed.
    int closeClaim() {
        engine::GameObject* go = find("PopupClaimReward");
        auto* claim = go && go->activeInHierarchy() ? go->getComponent<PopupClaimReward>() : nullptr;
        // A window already on its way out counts as none, so it is not read or closed twice.
        if (!claim || claim->isClosing()) return -1;
        EXPECT_EQ(claim->reward, ClaimRewardType::FreeAdTicket);
        const int shown = claim->value;  // a closed claim may be gone after the steps
        claim->Close();
        stepSeconds(1);
        return shown;
    }
    static std::string condition(const engine::Ref<ILvFreeAdTicket>& row) { return row->textCondition->text(); }
};

TEST_F(PopupFreeAdTicketTest, TheWatchAdClaimOpensAfterThreeAdsAndGrantsOnce) {
    TimedRewardLimits::countToNextReward(TimedRewardId::FreeAdTicketWatchAd, 3);
    PopupFreeAdTicket* popup = open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(on(popup->itemAd));
    EXPECT_EQ(condition(popup->itemAd), CommonUtils::FormatString(engine::Texts::get("freeAdTicket.condition.ad"), 3));
    EXPECT_FALSE(on(popup->itemBuyGem)) << "no flow opens the buy-gem claim";
    // One commit for both changes means that a kill cannot keep the tickets and forget the claim,
    // or the reverse.
    EXPECT_EQ(datatest::commitsDuring([&] { ASSERT_TRUE(tap("ClaimAdButton")); }), 1) << "the claim's count lands with its tickets";
    EXPECT_EQ(FreeAdTicketResource::value(), PopupFreeAdTicket::kWatchAdTickets);
    EXPECT_EQ(closeClaim(), PopupFreeAdTicket::kWatchAdTickets);
    EXPECT_EQ(popup->textAmount->text(), "x2");
    EXPECT_FALSE(on(popup->itemAd));
    // The button is off by now, so only the handler's own check can refuse.
    popup->onClickButtonClaimAd();  // a press that reaches the closed claim
    EXPECT_EQ(FreeAdTicketResource::value(), PopupFreeAdTicket::kWatchAdTickets) << "granted once";
}

TEST_F(PopupFreeAdTicketTest, TheHalfHourClaimOpensAtExactly1800Seconds) {
    DateTimeHelper::setLastOnlineDate(DateTimeHelper::getNowDateInt());
    // Online time is the stored seconds plus those of the current run. Taking the run's part off
    // first makes the total exactly 1799.
    DateTimeHelper::setOnlineTimeInDay(1799 - DateTimeHelper::getRunSecondsToday());
    PopupFreeAdTicket* popup = open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(on(popup->item30Mins));
    // The minutes are rounded down: 1799 seconds show as 29, not 30.
    EXPECT_EQ(condition(popup->item30Mins), CommonUtils::FormatString(engine::Texts::get("freeAdTicket.condition.30mins"), 29));
    popup->onClickButtonClaim30Mins();
    EXPECT_EQ(FreeAdTicketResource::value(), 0) << "not yet";
    // No steps run between this and the check, so the total is still exactly 1800.
    DateTimeHelper::setOnlineTimeInDay(1800 - DateTimeHelper::getRunSecondsToday());
    EXPECT_TRUE(PopupFreeAdTicket::canClaim30Mins());
    popup->onClickButtonClaim30Mins();
    EXPECT_EQ(FreeAdTicketResource::value(), PopupFreeAdTicket::k30MinsTickets);
    popup->onClickButtonClaim30Mins();
    EXPECT_EQ(FreeAdTicketResource::value(), PopupFreeAdTicket::k30MinsTickets) << "once a day";
}

TEST_F(PopupFreeAdTicketTest, PacksForDiamonds) {
    PopupFreeAdTicket* popup = open();
    ASSERT_TRUE(popup);
    // One diamond below the price of 500, and just below it is a full balance for the pack.
    DiamondResource::setValue(499, true);
    ASSERT_TRUE(tap("Pack1Button"));
    EXPECT_EQ(DiamondResource::value(), 499) << "not enough: nothing changes";
    EXPECT_EQ(FreeAdTicketResource::value(), 0);
    EXPECT_EQ(closeClaim(), -1);
    DiamondResource::setValue(500, true);
    // The refused tap may have left a toast, and the last check is about the paid purchase only.
    Toast::clearRecent();
    EXPECT_EQ(datatest::commitsDuring([&] { ASSERT_TRUE(tap("Pack1Button")); }), 1) << "the price lands with the tickets";
    EXPECT_EQ(DiamondResource::value(), 0);
    EXPECT_EQ(FreeAdTicketResource::value(), 10);
    EXPECT_EQ(popup->textAmount->text(), "x10");
    EXPECT_EQ(closeClaim(), 10) << "the claim window shows the pack";
    EXPECT_TRUE(Toast::recent().empty()) << "no toast beside it";
}

}  // namespace
}  // namespace game::testing
