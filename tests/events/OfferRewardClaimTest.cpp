/*
 * Checks two windows that show a reward of the run: one only displays the amount, the other also
 * pays it into the run's purse as it closes. Both get a reward asset through setData, and amount()
 * then gives the value the checks compare with. The paying window runs through one parameterised
 * test for coins and one for diamonds, which reads the purse before, during and after the close.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "src/board/tables/RewardInGameHelper.h"
#include "src/events/shops/PopupClaim.h"
#include "src/events/shops/PopupCurrency.h"
#include "tests/events/OfferFixture.h"

namespace game {
namespace {

class OfferRewardClaim : public testing::OfferFixture {};

TEST_F(OfferRewardClaim, AFixedRewardShowsItsAmountAndCreditsNothing) {
    startOffers({2});
    const RewardInGameAsset* diamond = RewardInGameHelper::getRewardAsset(RewardTypeInGame::Diamond);
    ASSERT_NE(diamond, nullptr);
    // The test depends on this asset having a fixed amount; a ranged one would make the comparison
    // with its amount field meaningless.
    ASSERT_FALSE(diamond->randomAmount);
    auto* popup = CanvasGlobal::instance()->showPopup<PopupClaim>();
    popup->setData(diamond);
    EXPECT_EQ(popup->amount(), diamond->amount);
    EXPECT_EQ(popup->textAmount->text(), CommonUtils::FormatString(engine::Texts::get("offers.claim.amount"), diamond->amount));
    EXPECT_TRUE(popup->effect->activeSelf());
    stepSeconds(2);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(player->currencyDiamondInt(), 0);
}

TEST_F(OfferRewardClaim, ARangedRewardDrawsFromItsRangeWithTheSharedSource) {
    startOffers({2});
    const RewardInGameAsset* gold = RewardInGameHelper::getRewardAsset(RewardTypeInGame::Gold);
    ASSERT_TRUE(gold && gold->randomAmount);
    engine::Random::initState(11);
    const int expected = gold->rangedAmount.random();
    // Seeding again puts the shared source back where it was before expected was drawn, so setData
    // draws the same number. This holds only while nothing else draws between here and setData.
    engine::Random::initState(11);
    auto* popup = CanvasGlobal::instance()->showPopup<PopupClaim>();
    popup->setData(gold);
    EXPECT_EQ(popup->amount(), expected);
    EXPECT_GE(popup->amount(), gold->rangedAmount.min);
    EXPECT_LE(popup->amount(), gold->rangedAmount.max);
}

struct CurrencyRow {
    RewardTypeInGame kind;
    bool coins;
};
class CurrencyClaim : public OfferRewardClaim, public ::testing::WithParamInterface<CurrencyRow> {};

// The amount rises, the window closes by itself, and what it showed reaches the run's purse once, at the close.
TEST_P(CurrencyClaim, RaisesItsAmountClosesByItselfAndCreditsItOnce) {
    startOffers({2});
    // A lambda, so that each call reads the current balance of the purse the row names.
    auto purse = [&] { return GetParam().coins ? player->currencyCoinInt() : player->currencyDiamondInt(); };
    const int before = purse();
    // The other purse is kept too, to catch a reward credited to the wrong currency.
    const int otherBefore = GetParam().coins ? player->currencyDiamondInt() : player->currencyCoinInt();
    auto* popup = CanvasGlobal::instance()->showPopup<PopupCurrency>();
    popup->setData(RewardInGameHelper::getRewardAsset(GetParam().kind));
    const int shown = popup->amount();
    ASSERT_GT(shown, 0);
    // The window closes by itself during the steps below, so the test holds Refs to it and to the
    // parts it reads.
    engine::Ref<PopupCurrency> alive(popup);
    engine::Ref<engine::GameObject> effect = popup->effect;
    engine::Ref<engine::RectTransform> layout = popup->layoutText;
    // Short enough to catch the window still open, with its text already raised and nothing paid
    // yet.
    stepSeconds(0.45);
    ASSERT_TRUE(alive.get());
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(popup->isClosing());
    EXPECT_GT(layout->localPosition().y, 0.0f);
    EXPECT_EQ(purse(), before) << "nothing before the close";
    bool closed = false;
    popup->setOnClosedListener([&] { closed = true; });
    stepSeconds(1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(purse(), before + shown);
    stepSeconds(2);
    // Two more seconds would bring out a late second payment.
    EXPECT_EQ(purse(), before + shown) << "credited once";
    EXPECT_EQ(GetParam().coins ? player->currencyDiamondInt() : player->currencyCoinInt(), otherBefore);
}
INSTANTIATE_TEST_SUITE_P(Table, CurrencyClaim,
                         ::testing::Values(CurrencyRow{RewardTypeInGame::Gold, true}, CurrencyRow{RewardTypeInGame::Diamond, false}));

}  // namespace
}  // namespace game
