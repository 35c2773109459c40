/*
 * Drives the offers that pay out for an ad, a ticket or diamonds: the free-diamond entrance, its
 * window, the speed boost and the energy purchase. Both fixtures build on RewardPopupFixture,
 * whose skipAds, step, live and toasted carry the tests. A test opens an offer, taps it through
 * its click handler, steps a few frames so a skipped ad can finish, then reads balances and
 * popups. Without skipAds or a ticket no ad is ready and a tap pays nothing, so the place of
 * skipAds within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/Clock.h"
#include "src/data/DataEvents.h"
#include "src/ui/resources/UiResourceDiamond.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/shop/popups/GetFreeDiamondMeta.h"
#include "src/shop/popups/PopupFreeDiamond.h"
#include "src/shop/ads/PopupGameSpeedBoost.h"
#include "src/shop/popups/PopupBuyEnergy.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "tests/data/CommitCount.h"
#include "tests/shop/RewardPopupFixture.h"

namespace {

using game::GetFreeDiamondMeta;

// Supplies the daily entrance and a lookup of the claim popup. The remaining daily count is read
// through a static of GetFreeDiamondMeta, so it can be checked without an entrance.
class FreeDiamonds : public rewardtest::RewardPopupFixture {
protected:
    // Builds the entrance by hand in place of a prefab. The label sits on the same Count object
    // that serves as groupCount, so hiding the group hides the label with it. The closing step
    // gives the component a frame before the label is read.
    GetFreeDiamondMeta* entrance() {
        engine::GameObject* go = engine::GameObject::createUi("Entrance", local->transform());
        auto* meta = go->addComponent<GetFreeDiamondMeta>();
        engine::GameObject* count = engine::GameObject::createUi("Count", go->transform());
        meta->groupCount = count;
        meta->textCountLeft = count->addComponent<engine::Text>();
        step();
        return meta;
    }
    // Gives nullptr when no claim popup is live, so callers assert on it before reading its value.
    static game::PopupClaimReward* claim() {
        engine::GameObject* go = live("PopupClaimReward");
        return go ? go->getComponent<game::PopupClaimReward>() : nullptr;
    }
};

TEST_F(FreeDiamonds, FiveAdsADayThenTheToast) {
    skipAds();
    GetFreeDiamondMeta* meta = entrance();
    EXPECT_EQ(meta->textCountLeft->text(), "5/5 left today");
    const char* shown[] = {"4/5 left today", "3/5 left today", "2/5 left today", "1/5 left today", "0/5 left today"};
    // Round i leaves 4 - i ads and a balance of 50 * (i + 1), so the last round ends at 0/5 and
    // 250 diamonds. The three frames let the skipped ad report back before the label is read.
    for (int i = 0; i < 5; ++i) {
        meta->onClick();
        step(3);
        EXPECT_EQ(meta->textCountLeft->text(), shown[i]) << i;
        EXPECT_EQ(game::DiamondResource::value(), 50 * (i + 1)) << i;
    }
    EXPECT_FALSE(meta->groupCount->activeSelf());
    EXPECT_FALSE(meta->hasNotification());
    // The sixth tap of the day is refused with a toast and the balance stays at 250.
    meta->onClick();
    step(3);
    EXPECT_TRUE(toasted("freeDiamond.noneLeft"));
    EXPECT_EQ(game::DiamondResource::value(), 250);
    // Across midnight the shown count stays until a tap; the badge and the tap read the new day.
    engine::Clock::advance(engine::TimeSpan::fromHours(14));
    EXPECT_EQ(meta->textCountLeft->text(), "0/5 left today");
    EXPECT_TRUE(meta->hasNotification());
    // The tap counts from the new day's five, so the label goes from 0/5 straight to 4/5.
    meta->onClick();
    step(3);
    EXPECT_EQ(meta->textCountLeft->text(), "4/5 left today");
}

TEST_F(FreeDiamonds, ATicketPaysAndATapDuringTheAdCannotPassTheDailyFive) {
    GetFreeDiamondMeta* meta = entrance();
    // No ad is ready yet, so only the ticket can pay. It is spent inside onClick, which is why the
    // three checks below need no step.
    game::FreeAdTicketResource::setValue(1, true);
    meta->onClick();
    EXPECT_EQ(game::FreeAdTicketResource::value(), 0);
    EXPECT_EQ(game::DiamondResource::value(), 50);
    EXPECT_EQ(GetFreeDiamondMeta::getAvailableCount(), 4);
    // Taps while an ad is out are refused by the ad manager; then only the four left are paid, however
    // many more taps come.
    skipAds();
    // Five taps in one frame start a single ad: the balance rises from 50 to 100 and the count
    // falls from 4 to 3.
    for (int i = 0; i < 5; ++i) meta->onClick();
    step(3);
    EXPECT_EQ(game::DiamondResource::value(), 100);
    EXPECT_EQ(GetFreeDiamondMeta::getAvailableCount(), 3);
    // Six spaced taps meet three remaining ads, so 3 x 50 is added to 100 and the other three taps
    // pay nothing.
    for (int i = 0; i < 6; ++i) {
        meta->onClick();
        step(3);
    }
    EXPECT_EQ(game::DiamondResource::value(), 250);
    EXPECT_EQ(GetFreeDiamondMeta::getAvailableCount(), 0);
}

TEST_F(FreeDiamonds, TheCounterTakesTheDiamondsOnceTheyLand) {
    engine::GameObject* go = engine::GameObject::createUi("Counter", local->transform());
    auto* counter = go->addComponent<game::UiResourceDiamond>();
    counter->textValue = go->addComponent<engine::Text>();
    // Draws the starting balance, so the later "50" can only come from the grant.
    counter->refresh();
    int refreshes = 0;
    // Counts only the redraw events aimed at the diamond counter. The lambda holds refreshes by
    // reference, so it has to be unlistened before the test returns.
    const auto id = game::DataEvents::listen<game::CounterWidget>([&](const game::CounterWidget& w) {
        refreshes += w == game::CounterWidget::UiResourceDiamond;
    });
    skipAds();
    GetFreeDiamondMeta* meta = entrance();
    meta->onClick();
    step(3);
    game::DataEvents::unlisten<game::CounterWidget>(id);
    EXPECT_EQ(counter->textValue->text(), "50");
    EXPECT_EQ(game::DiamondResource::value(), 50);
    EXPECT_EQ(refreshes, 0) << "the grant itself redraws nothing; the landing does";
}

TEST_F(FreeDiamonds, TheWindowPaysEveryAdAndLeavesTheDailyCount) {
    // One ad here and six in the loop make 7 x 50 = 350 diamonds, more than the entrance's five
    // ads could pay, while the entrance still reports all five.
    skipAds();
    global->showPopup<game::PopupFreeDiamond>()->onClickButtonGet();
    step(3);
    EXPECT_EQ(game::DiamondResource::value(), 50);
    ASSERT_NE(claim(), nullptr);
    EXPECT_EQ(claim()->value, 50);
    for (int i = 0; i < 6; ++i) {
        global->showPopup<game::PopupFreeDiamond>()->onClickButtonGet();
        step(3);
    }
    EXPECT_EQ(game::DiamondResource::value(), 350);
    EXPECT_EQ(GetFreeDiamondMeta::getAvailableCount(), 5);
}

TEST_F(FreeDiamonds, TheSpeedBoostRunsItsActionOnceAfterThePaidAd) {
    int boosts = 0;
    auto* popup = game::PopupGameSpeedBoost::show([&] { ++boosts; });
    step();
    EXPECT_EQ(popup->textGuide->text(), game::CommonUtils::FormatString(engine::Texts::get("speedBoost.guide"), 10));
    popup->onClickButtonWatch();
    step(3);
    // A failed watch leaves the popup open, so the same pointer can be tapped again once ads are
    // skipped.
    EXPECT_EQ(boosts, 0) << "no ad ready";
    skipAds();
    popup->onClickButtonWatch();
    step(3);
    EXPECT_EQ(boosts, 1);
    // Gives the closing popup time to go before it is looked up.
    stepSeconds(0.5);
    EXPECT_EQ(live("PopupGameSpeedBoost"), nullptr);
    // Without an action it only closes.
    game::PopupGameSpeedBoost::show(nullptr)->onClickButtonWatch();
    stepSeconds(0.5);
    EXPECT_EQ(live("PopupGameSpeedBoost"), nullptr);
}

class BuyEnergy : public rewardtest::RewardPopupFixture {
protected:
    game::PopupBuyEnergy* open() {
        auto* popup = global->showPopup<game::PopupBuyEnergy>();
        step();
        return popup;
    }
};

TEST_F(BuyEnergy, ExactlyTheDiamondsOrTheToast) {
    const int before = game::StaminaHelper::stamina();
    // One diamond short of the price of 180: the purchase must leave both diamonds and stamina as
    // they were.
    game::DiamondResource::setValue(179, true);
    auto* popup = open();
    popup->onClickButtonBuyWithDiamond();
    EXPECT_TRUE(toasted("toast.notEnoughDiamonds"));
    EXPECT_EQ(game::DiamondResource::value(), 179);
    EXPECT_EQ(game::StaminaHelper::stamina(), before);
    game::DiamondResource::setValue(180, true);
    // Exactly the price is enough. Taking 180 diamonds and adding 10 stamina must share one
    // commit, so a save can't hold one without the other.
    EXPECT_EQ(datatest::commitsDuring([&] { popup->onClickButtonBuyWithDiamond(); }), 1) << "the price lands with the stamina";
    EXPECT_EQ(game::DiamondResource::value(), 0);
    EXPECT_EQ(game::StaminaHelper::stamina(), before + 10);
    engine::GameObject* claim = live("PopupClaimReward");
    ASSERT_NE(claim, nullptr);
    auto* shown = claim->getComponent<game::PopupClaimReward>();
    EXPECT_EQ(shown->reward, game::ClaimRewardType::Energy);
    // The claim popup is shared between reward types, so the diamond icon must be off as well as
    // the energy icon on.
    EXPECT_TRUE(shown->iconEnergy->activeSelf());
    EXPECT_FALSE(shown->iconDiamond->activeSelf());
}

TEST_F(BuyEnergy, ATicketPaysTheAd) {
    const int before = game::StaminaHelper::stamina();
    game::FreeAdTicketResource::setValue(2, true);
    // The ticket stands in for the ad and pays inside the click, so stamina and the ticket count
    // are read without a step.
    open()->onClickButtonGetAd();
    EXPECT_EQ(game::StaminaHelper::stamina(), before + 10);
    EXPECT_EQ(game::FreeAdTicketResource::value(), 1);
}

}  // namespace
