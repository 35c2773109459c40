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
    engine::Random::initState(11);
    auto* popup = CanvasGlobal::instance()->showPopup<PopupClaim>();
    popup->setData(gold);
    EXPECT_EQ(popup->amount(), expected);
    EXPECT_GE(popup->amount(), gold->rangedAmount.min);
    EXPECT_LE(popup->amount(), gold->rangedAmount.max);
}

TEST_F(OfferRewardClaim, TheCurrencyFormRaisesItsAmountThenClosesByItself) {
    startOffers({2});
    const int coins = player->currencyCoinInt();
    auto* popup = CanvasGlobal::instance()->showPopup<PopupCurrency>();
    popup->setData(RewardInGameHelper::getRewardAsset(RewardTypeInGame::Gold));
    engine::Ref<PopupCurrency> alive(popup);
    engine::Ref<engine::GameObject> effect = popup->effect;
    engine::Ref<engine::RectTransform> layout = popup->layoutText;
    stepSeconds(0.45);
    ASSERT_TRUE(alive.get());
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(popup->isClosing());
    EXPECT_GT(layout->localPosition().y, 0.0f);
    bool closed = false;
    popup->setOnClosedListener([&] { closed = true; });
    stepSeconds(1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(player->currencyCoinInt(), coins);
}

}  // namespace
}  // namespace game
