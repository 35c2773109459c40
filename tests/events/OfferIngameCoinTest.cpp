/*
 * Covers two offers paid from the account's diamonds: one sells coins a limited number of times in
 * a run, the other runs the caller's action once it is paid for by diamonds or by a watched ad.
 * Each test sets the diamond balance, opens the window, calls its click handler and then steps
 * time, since the count and the action change only as the window closes. Clicks are often doubled
 * to show that one opening is paid for once.
 */
#include <gtest/gtest.h>

#include "src/events/shops/PopupGetIngameBlock.h"
#include "src/events/shops/PopupGetIngameCoin.h"
#include "tests/events/OfferFixture.h"
#include "tests/events/WheelFixture.h"

namespace game {
namespace {

class OfferIngameCoin : public testing::OfferFixture {
protected:
    PopupGetIngameCoin* openCoin() {
        // The opener returns a more general pointer; the cast gives null if no window or another
        // kind came back, which the first test asserts against.
        auto* popup = dynamic_cast<PopupGetIngameCoin*>(CanvasGlobal::instance()->showPopupGetIngameCoin());
        step();
        return popup;
    }
    PlayerMain* main() { return static_cast<PlayerMain*>(player); }
};

TEST_F(OfferIngameCoin, SixtyAccountDiamondsBuyThirtyCoinsAndTheCountDropsOnClose) {
    startOffers({2});
    DiamondResource::setValue(200, true);
    const int coins = player->currencyCoinInt();
    PopupGetIngameCoin* popup = openCoin();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->buttonWatch->interactable());
    popup->onClickButton();
    // The second click falls on a window already paid for. The balance goes from 200 to 140, and a
    // second charge would have left 80.
    popup->onClickButton();
    EXPECT_EQ(DiamondResource::value(), 140);
    EXPECT_EQ(player->currencyCoinInt(), coins + PopupGetIngameCoin::kCoinAmount);
    // The purchase has been made but the window is still closing, so the count stays at 3 until
    // the steps below bring it to 2.
    EXPECT_EQ(main()->getIngameCoinCountLeft(), 3);
    stepSeconds(1);
    EXPECT_EQ(main()->getIngameCoinCountLeft(), 2);
}

TEST_F(OfferIngameCoin, TheFourthOpeningInARunOffersNothing) {
    startOffers({2});
    DiamondResource::setValue(1000, true);
    // Each pass buys once and waits for the close, which takes the count from 3 to 0 and the
    // diamonds from 1000 to 820.
    for (int i = 0; i < 3; ++i) {
        PopupGetIngameCoin* popup = openCoin();
        ASSERT_TRUE(popup->buttonWatch->interactable()) << "opening " << i + 1;
        popup->onClickButton();
        stepSeconds(1);
    }
    EXPECT_EQ(main()->getIngameCoinCountLeft(), 0);
    PopupGetIngameCoin* fourth = openCoin();
    EXPECT_FALSE(fourth->buttonWatch->interactable());
    // Calling the handler directly goes past the disabled button, so the handler itself has to
    // refuse as well.
    fourth->onClickButton();
    EXPECT_EQ(DiamondResource::value(), 1000 - 3 * PopupGetIngameCoin::kDiamondPrice);
}

TEST_F(OfferIngameCoin, FiftyNineDiamondsChangeNothingAndTheOfferStaysOpen) {
    startOffers({2});
    // One diamond short of the price of 60.
    DiamondResource::setValue(59, true);
    const int coins = player->currencyCoinInt();
    PopupGetIngameCoin* popup = openCoin();
    popup->onClickButton();
    stepSeconds(1);
    EXPECT_EQ(DiamondResource::value(), 59);
    EXPECT_EQ(player->currencyCoinInt(), coins);
    EXPECT_EQ(main()->getIngameCoinCountLeft(), 3);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
}

TEST_F(OfferIngameCoin, TheBlockRunsItsActionOnceAfterPayingAndClosing) {
    startOffers({2});
    // 130 would cover two payments, so a double charge would show as 10 instead of 70.
    DiamondResource::setValue(130, true);
    int ran = 0;
    PopupGetIngameBlock* popup = PopupGetIngameBlock::show([&] { ++ran; });
    ASSERT_NE(popup, nullptr);
    popup->onClickButtonDiamond();
    popup->onClickButtonDiamond();
    EXPECT_EQ(DiamondResource::value(), 70);
    EXPECT_EQ(ran, 0);
    stepSeconds(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(OfferIngameCoin, TheBlockWithoutDiamondsOrClosedPlainlyRunsNothing) {
    startOffers({2});
    DiamondResource::setValue(59, true);
    int ran = 0;
    PopupGetIngameBlock* popup = PopupGetIngameBlock::show([&] { ++ran; });
    popup->onClickButtonDiamond();
    stepSeconds(1);
    EXPECT_EQ(DiamondResource::value(), 59);
    popup->Close();
    stepSeconds(1);
    EXPECT_EQ(ran, 0);
}

TEST_F(OfferIngameCoin, TheBlockRunsItsActionAfterAWatchedAdOnlyAndSpendsNoDiamonds) {
    struct Case {
        testing::AdAnswer answer;
        int ran;
    };
    startOffers({2});
    DiamondResource::setValue(130, true);
    std::vector<std::string> asked;
    // Only the rewarded answer pays. After the other two the window must stay open, and the test
    // closes it before the next pass.
    for (const Case& c : {Case{testing::AdAnswer::NoneReady, 0}, Case{testing::AdAnswer::Refused, 0}, Case{testing::AdAnswer::Rewarded, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        AdManager::instance()->setRewardedAdapter(std::make_shared<testing::ScriptedRewardedAdapter>(c.answer, asked));
        int ran = 0;
        // The window may be gone after the steps, so it is held in a Ref and tested again before
        // each later use.
        engine::Ref<PopupGetIngameBlock> popup(PopupGetIngameBlock::show([&] { ++ran; }));
        ASSERT_TRUE(popup);
        popup->onClickButtonWatchAd();
        step(2);
        // Paid once: another tap, by ad or by diamonds, changes nothing more.
        if (popup && c.ran) {
            popup->onClickButtonWatchAd();
            popup->onClickButtonDiamond();
        }
        stepSeconds(1);
        EXPECT_EQ(ran, c.ran);
        // In the rewarded case this also covers the diamond click made after the ad, which must
        // not charge.
        EXPECT_EQ(DiamondResource::value(), 130);
        const bool open = popup && popup->gameObject()->activeInHierarchy();
        EXPECT_EQ(open, c.ran == 0);
        if (open) popup->Close();
        stepSeconds(1);
    }
}

}  // namespace
}  // namespace game
