/*
 * Drives the reward, shop and lobby windows the way a player would, by opening them, tapping or
 * calling their click handlers, and letting time pass. Each fixture builds on RewardPopupFixture,
 * which starts the data modules and the canvases. The tests then compare what a window shows with
 * what the data helpers hold, because granting and showing are separate steps. Rows, chests, ads
 * and closing take time, so most checks follow a stepSeconds call, while a check without one
 * expects the effect at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Clock.h"

#include "src/data/DataEvents.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/lobby/blackmarket/PopupBlackMarket.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/shop/popups/PopupBuyStamina.h"
#include "src/shop/popups/PopupSource.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/ads/AdHelper.h"
#include "tests/shop/RewardPopupFixture.h"

namespace {

using game::PackageItem;
using game::PopupListPackageReward;
using game::RewardType;

class RewardList : public rewardtest::RewardPopupFixture {
protected:
    // Collects the rows in display order. Empty entries are skipped, so the result holds just the
    // rows that exist at the moment of the call.
    static std::vector<PackageItem> rows(const PopupListPackageReward* popup) {
        std::vector<PackageItem> shown;
        for (const auto& row : popup->listItemReward)
            if (row) shown.push_back(row->packageReward);
        return shown;
    }
    // Returns null when no list window is live, so a test can tell a closed window from an open
    // one. It looks the window up anew on each call, which also finds one opened later.
    static PopupListPackageReward* openList() {
        engine::GameObject* go = live("PopupListPackageReward");
        return go ? go->getComponent<PopupListPackageReward>() : nullptr;
    }
};

TEST_F(RewardList, GrantsFirstThenShowsRowsWithChestsLast) {
    auto* popup = PopupListPackageReward::show(
        {{RewardType::Gold, 100, 0}, {RewardType::NormalChest, 2, 0}, {RewardType::Diamond, 50, 0}}, "", true);
    ASSERT_NE(popup, nullptr);
    // Checked before any step: the rewards are saved inside show(), so they are not lost if the
    // window goes away before its rows appear.
    EXPECT_EQ(game::GoldResource::value(), 100);
    EXPECT_EQ(game::DiamondResource::value(), 50);
    stepSeconds(0.7);
    // The two chests get no row here. They are held back until the plain rewards have been shown
    // and then open in a window of their own.
    EXPECT_EQ(rows(popup), (std::vector<PackageItem>{{RewardType::Gold, 100, 0}, {RewardType::Diamond, 50, 0}}));
    engine::GameObject* chest = live("PopupOpenChest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getComponent<game::PopupOpenChest>()->count, 2);
    EXPECT_TRUE(chest->getComponent<game::PopupOpenChest>()->listAdditionalItem.empty());
    // The chest's hero cards come back into the same window, granted, and the first rows stay.
    const float opened = game::AchievementHelper::getCurrentValue(game::AchievementType::OpenChest);
    // Long enough for the chest to open and hand its cards back. The list must be the same object
    // as before, with the cards added from index 2 on, after gold and diamonds.
    stepSeconds(3.5);
    EXPECT_EQ(openList(), popup);
    const auto shown = rows(popup);
    ASSERT_GT(shown.size(), 2u);
    EXPECT_EQ(shown[2].rewardType, RewardType::HeroFragment);
    // Opening both chests in one go raises the achievement by 1, not by the chest count of 2.
    EXPECT_EQ(game::AchievementHelper::getCurrentValue(game::AchievementType::OpenChest), opened + 1);
    EXPECT_EQ(game::GoldResource::value(), 100) << "granted once";
}

// Besides moving behind the gold, the two chests swap places: normal, special, gold becomes gold,
// special, normal. The list is changed in place, and the exact comparison pins this order.
TEST_F(RewardList, ChestsMoveToTheEndInPlace) {
    std::vector<PackageItem> list = {{RewardType::NormalChest, 1, 0}, {RewardType::SpecialChest, 1, 0}, {RewardType::Gold, 10, 0}};
    PopupListPackageReward::moveChestsToEnd(list);
    EXPECT_EQ(list, (std::vector<PackageItem>{{RewardType::Gold, 10, 0}, {RewardType::SpecialChest, 1, 0}, {RewardType::NormalChest, 1, 0}}));
}

TEST_F(RewardList, EqualRewardsShareARowAndDifferentHeroesDoNot) {
    // The last argument decides whether the rewards are saved; with false the window just displays
    // them. The two gold entries join into one row of 15 at the place of the first, while heroes 3
    // and 4 keep a row each.
    auto* popup = PopupListPackageReward::show({{RewardType::Gold, 10, 0},
                                                {RewardType::HeroFragment, 1, 3},
                                                {RewardType::Gold, 5, 0},
                                                {RewardType::HeroFragment, 1, 4}},
                                               "", false);
    stepSeconds(1.0);
    EXPECT_EQ(rows(popup), (std::vector<PackageItem>{{RewardType::Gold, 15, 0}, {RewardType::HeroFragment, 1, 3}, {RewardType::HeroFragment, 1, 4}}));
    EXPECT_EQ(game::GoldResource::value(), 0) << "shown, not granted";
}

TEST_F(RewardList, ClosingBeforeAChestIsReachedStillOpensIt) {
    auto* popup = PopupListPackageReward::show({{RewardType::Gold, 10, 0}, {RewardType::NormalRelicChest, 1, 0}}, "", true);
    // Closes the window before any step has run, so the chest has not had its turn yet. It must
    // still open, because the player would otherwise lose it.
    popup->Close();
    stepSeconds(0.5);
    EXPECT_NE(live("PopupOpenChest"), nullptr);
    stepSeconds(3);
    // Looked up again, since the first window was closed and the cards arrive in a newly opened
    // list.
    PopupListPackageReward* again = openList();
    ASSERT_NE(again, nullptr);
    stepSeconds(1);
    const auto shown = rows(again);
    // A single row means that the gold from the first window is not listed again, and the total of
    // 10 below shows that it was not granted again either.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rewardType, RewardType::RelicFragment);
    EXPECT_EQ(game::GoldResource::value(), 10);
}

TEST_F(RewardList, ClosedWindowRefreshesTheMainCounters) {
    std::vector<game::CounterWidget> refreshed;
    // The listener writes into a local vector, so it has to be removed before the test ends; the
    // unlisten call below does that.
    const auto id = game::DataEvents::listen<game::CounterWidget>([&](const game::CounterWidget& w) { refreshed.push_back(w); });
    PopupListPackageReward::show(RewardType::Gold, 5, "", true)->Close();
    stepSeconds(1);
    game::DataEvents::unlisten<game::CounterWidget>(id);
    // Gold was the sole reward, yet all four main counters refresh: closing the window does not
    // pick them by what was granted. The magic rune counter is not among them.
    for (auto widget : {game::CounterWidget::UiResourceDiamond, game::CounterWidget::UiResourceCoin,
                        game::CounterWidget::UiResourceGoldenKey, game::CounterWidget::UiResourceStamina})
        EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), widget), refreshed.end());
    EXPECT_EQ(std::find(refreshed.begin(), refreshed.end(), game::CounterWidget::UiResourceMagicRune), refreshed.end());
}

class ClaimWindow : public rewardtest::RewardPopupFixture {};

TEST_F(ClaimWindow, ShowsOneIconAndIgnoresTheBackKey) {
    auto* popup = game::PopupClaimReward::show(game::ClaimRewardType::Diamond, 3500);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textAmount->text(), "x3500");
    EXPECT_TRUE(popup->iconDiamond->activeSelf());
    EXPECT_FALSE(popup->iconEnergy->activeSelf());
    // onBackPress() returns false here, so the player has to leave through the claim button.
    EXPECT_FALSE(popup->onBackPress());
    // The window just announces the amount: showing 3500 diamonds adds none to the store.
    EXPECT_EQ(game::DiamondResource::value(), 0);
    tap("ButtonClaim");
    stepSeconds(0.5);
    EXPECT_EQ(live("PopupClaimReward"), nullptr);
}

class BuyStamina : public rewardtest::RewardPopupFixture {
protected:
    // The step lets the window come up before it is looked up. The lookup is not checked for null,
    // so a window that failed to open would crash here.
    game::PopupBuyStamina* open() {
        global->showPopupBuyStamina();
        step();
        return engine::GameObject::find("PopupBuyStamina")->getComponent<game::PopupBuyStamina>();
    }
};

TEST_F(BuyStamina, DiamondsExactlyOrShort) {
    const int before = game::StaminaHelper::stamina();
    // One diamond below the price of 150: the click must change neither store, show the toast and
    // leave the window open, since the same popup is used again below.
    game::DiamondResource::setValue(149, true);
    auto* popup = open();
    popup->onClickButtonBuyWithDiamond();
    EXPECT_EQ(game::StaminaHelper::stamina(), before);
    EXPECT_EQ(game::DiamondResource::value(), 149);
    ASSERT_FALSE(game::Toast::recent().empty());
    // Builds the expected text from the same template and resource name as the game, so the check
    // does not depend on the wording.
    EXPECT_EQ(game::Toast::recent().back().text,
              game::CommonUtils::FormatString(engine::Texts::get("toast.notEnough"), engine::Texts::get("resource.Diamond")));
    game::DiamondResource::setValue(150, true);
    popup->onClickButtonBuyWithDiamond();
    // Stamina starts full, so a purchase limited by the cap would add nothing here. Paying exactly
    // 150 has to work and leave 0 diamonds.
    EXPECT_EQ(game::StaminaHelper::stamina(), before + 15) << "above the cap is allowed";
    EXPECT_EQ(game::DiamondResource::value(), 0);
    stepSeconds(0.5);
    EXPECT_EQ(live("PopupBuyStamina"), nullptr);
}

TEST_F(BuyStamina, AdFallbacks) {
    const int before = game::StaminaHelper::stamina();
    auto* popup = open();
    // No ticket and no ad ready: the no-ad toast, nothing granted, the window stays.
    popup->onClickButtonGetAd();
    stepSeconds(1);
    EXPECT_TRUE(toasted(game::AdHelper::kNoAdText));
    EXPECT_EQ(game::StaminaHelper::stamina(), before);
    EXPECT_NE(live("PopupBuyStamina"), nullptr);
    // A held ticket pays at once.
    game::FreeAdTicketResource::setValue(1, true);
    // The same button now takes the ticket path: 5 stamina are added before any step, and the
    // ticket is used up.
    popup->onClickButtonGetAd();
    EXPECT_EQ(game::StaminaHelper::stamina(), before + 5);
    EXPECT_EQ(game::FreeAdTicketResource::value(), 0);
}

TEST_F(BuyStamina, AnAdThatEndsAfterTheWindowClosedStillPaysOnce) {
    // Must come before the click: in skip mode the ad pays on the next frame, which leaves room
    // for Close() between the click and the reward.
    skipAds();
    const int before = game::StaminaHelper::stamina();
    auto* popup = open();
    popup->onClickButtonGetAd();
    popup->Close();
    stepSeconds(1);
    // The reward has to arrive although its window is gone, so paying it must not depend on the
    // popup. The second wait would reveal a repeated payment.
    EXPECT_EQ(game::StaminaHelper::stamina(), before + 5);
    stepSeconds(1);
    EXPECT_EQ(game::StaminaHelper::stamina(), before + 5);
}

TEST_F(BuyStamina, RunningShortOpensIt) {
    // The request is larger than the stamina held, so nothing is consumed and the call returns
    // false; the window is looked for one step later.
    EXPECT_FALSE(game::StaminaHelper::tryToConsume(1000, true));
    step();
    EXPECT_NE(live("PopupBuyStamina"), nullptr);
}

TEST_F(BuyStamina, AStaminaChangeWhileItClosesLetsItClose) {
    auto* popup = open();
    popup->Close();
    // Changes the stamina after Close() but before the window is gone. Reacting to the change must
    // not keep the window alive or bring it back.
    game::StaminaHelper::update(-5);
    stepSeconds(1);
    EXPECT_EQ(live("PopupBuyStamina"), nullptr);
}

TEST_F(BuyStamina, CountdownOrFull) {
    auto* popup = open();
    EXPECT_TRUE(game::StaminaHelper::isFullStamina());
    // A positive node means that the countdown is showing, and a negative one means that stamina
    // is full.
    EXPECT_FALSE(popup->nodeCountdown_Full->isPositive());
    // No step follows, so the open window has to switch to the countdown within this very call.
    game::StaminaHelper::update(-10);
    EXPECT_TRUE(popup->nodeCountdown_Full->isPositive());
    EXPECT_NE(popup->textCountdownTime->text().find(":"), std::string::npos);
}

class SourceWindow : public rewardtest::RewardPopupFixture {};

TEST_F(SourceWindow, RowsByResource) {
    using game::SourceGotoType;
    struct Case {
        RewardType type;
        std::vector<SourceGotoType> rows;
    };
    // Both relic keys share the same three sources. Gold has none, and its window must still open,
    // with the item and description but no rows.
    const std::vector<Case> cases = {
        {RewardType::SummonTicket, {SourceGotoType::SummonTicketDungeon, SourceGotoType::SummonTicketPlayStage, SourceGotoType::SummonTicketStartnerPack}},
        {RewardType::SpecialRelicChestKey, {SourceGotoType::RelicKeyDungeon, SourceGotoType::RelicKeyDailyLogin, SourceGotoType::RelicKeyStartnerPack}},
        {RewardType::NormalRelicChestKey, {SourceGotoType::RelicKeyDungeon, SourceGotoType::RelicKeyDailyLogin, SourceGotoType::RelicKeyStartnerPack}},
        {RewardType::EquipmentEnhancementStone, {SourceGotoType::ReserveStoneShop, SourceGotoType::ReserveStonePatrol}},
        {RewardType::Gold, {}},
    };
    for (const Case& c : cases) {
        auto* popup = game::PopupSource::show(c.type);
        ASSERT_NE(popup, nullptr);
        step();
        std::vector<SourceGotoType> shown;
        for (const auto& row : popup->listSource) shown.push_back(row->gotoType);
        EXPECT_EQ(shown, c.rows) << game::enumName(c.type);
        // The loop does not close the window between resources, so exactly one item here means
        // that nothing from the previous case is left in the container.
        EXPECT_EQ(popup->itemContainer->childCount(), 1) << game::enumName(c.type);
        EXPECT_EQ(popup->textItemInfo->text(), engine::Texts::get("reward.description." + game::enumName(c.type)));
    }
}

TEST_F(SourceWindow, ThePatrolRowClosesAndOpensThePatrol) {
    auto* popup = game::PopupSource::show(RewardType::EquipmentAdvancementStone);
    step();
    // Index 1 is the patrol row, which comes second after the shop for equipment stones. If the
    // order of the sources changes, this index has to follow.
    popup->listSource[1]->onClick();
    stepSeconds(0.5);
    EXPECT_EQ(live("PopupSource"), nullptr);
    EXPECT_NE(live("PopupPatrolReward"), nullptr);
}

}  // namespace

namespace {

class BlackMarketWindow : public rewardtest::RewardPopupFixture {
protected:
    // checkShowUp() runs first so that the market is open by the time its window is shown. The
    // cast gives null if the canvas returns anything else, which the caller has to check.
    game::PopupBlackMarket* open() {
        game::BlackMarketHelper::checkShowUp();
        auto* popup = dynamic_cast<game::PopupBlackMarket*>(global->showPopupBlackMarket());
        step();
        return popup;
    }
};

TEST_F(BlackMarketWindow, ARowIsBoughtOnceAndShownSoldOut) {
    game::DiamondResource::setValue(100000, true);
    game::GoldResource::setValue(100000, true);
    auto* popup = open();
    ASSERT_NE(popup, nullptr);
    game::ILvBlackMarket* row = popup->listItem[0].get();
    const PackageItem offer = row->packageItem.toPackageItem();
    // The offer may be hero or relic cards, so both counts are noted under its id and the one that
    // applies is chosen after the purchase.
    const int cards = game::HeroHelper::heroReservedCards().getReservedCards(offer.itemId);
    const int relics = game::RelicHelper::relicReservedCards().getReservedCards(offer.itemId);
    row->onClick();
    // The second click comes without a step in between, so the row must already be sold out when
    // the first one returns.
    row->onClick();
    // Summing both currencies makes the check work whether the offer costs gold or diamonds: a
    // price of 500 would leave 199500, and a double charge 199000.
    EXPECT_EQ(game::DiamondResource::value() + game::GoldResource::value(), 200000 - row->packageItem.price);
    EXPECT_TRUE(row->markerSoldOut->activeSelf());
    EXPECT_FALSE(row->buttonPrice->interactable());
    // One grant of the offer, whether hero or relic cards (a first card of a new one unlocks it instead).
    const int gained = offer.rewardType == RewardType::HeroFragment
                           ? game::HeroHelper::heroReservedCards().getReservedCards(offer.itemId) - cards
                           : game::RelicHelper::relicReservedCards().getReservedCards(offer.itemId) - relics;
    // An offer of 5 cards adds 5 to the reserve of an owned hero, but 4 if the first card unlocks
    // it. Two grants of 5 would add at least 9 and fail.
    EXPECT_LE(gained, offer.amount);
    EXPECT_GE(gained, offer.amount - 1);
}

TEST_F(BlackMarketWindow, RefreshesNeedAnAdAndRunOut) {
    auto* popup = open();
    const auto first = game::BlackMarketHelper::getListPackageFromCache();
    popup->onClickButtonRefresh();
    stepSeconds(0.5);
    EXPECT_TRUE(toasted(game::AdHelper::kNoAdText));
    // A refresh without an ad must not use up one of the three.
    EXPECT_EQ(game::BlackMarketHelper::getRefreshCountLeft(), 3);
    skipAds();
    // One click more than there are refreshes left: the first three take the count from 3 to 0,
    // and the fourth must not push it below that. Each wait gives the skipped ad time to pay.
    for (int i = 0; i < 4; ++i) {
        popup->onClickButtonRefresh();
        stepSeconds(0.5);
    }
    EXPECT_EQ(game::BlackMarketHelper::getRefreshCountLeft(), 0);
    EXPECT_NE(game::BlackMarketHelper::getListPackageFromCache(), first);
    EXPECT_FALSE(popup->buttonRefresh->interactable());
}

TEST_F(BlackMarketWindow, ClosesWhenTheMarketDoes) {
    open();
    // Moves the clock close to the end of the market. With the waits below, the window must still
    // be there after 14395 seconds and be gone by 14402, so it closes by itself while it is on
    // screen.
    engine::Clock::advance(engine::TimeSpan::fromSeconds(14390));
    game::PopupBlackMarket* popup = dynamic_cast<game::PopupBlackMarket*>(global->showPopupBlackMarket());
    stepSeconds(5);
    EXPECT_NE(live("PopupBlackMarket"), nullptr);
    stepSeconds(7);
    EXPECT_EQ(live("PopupBlackMarket"), nullptr);
    (void)popup;
}

}  // namespace

namespace {

class LobbyEntrances : public rewardtest::RewardPopupFixture {
protected:
    // Runs after the base constructor, so the data modules and canvases are ready when the
    // entrance buttons are built. The step lets them come up before a test taps one.
    LobbyEntrances() {
        game::scenekit::rewardEntrances(local->transform(), false);
        step();
    }
};

TEST_F(LobbyEntrances, TapsClaimTheDailyLoginAndBuyStamina) {
    ASSERT_TRUE(tap("EntranceDailyLogin"));
    stepSeconds(0.5);
    ASSERT_TRUE(tap("ButtonGet"));
    EXPECT_EQ(game::GoldResource::value(), 1000);
    stepSeconds(1);
    // Claiming leaves both the reward list and the daily window open, so each is closed by hand.
    // live() gives null for a closed window, so these two lines rely on both still being up.
    live("PopupListPackageReward")->getComponent<game::Popup>()->Close();
    live("PopupDailyReward")->getComponent<game::Popup>()->Close();
    stepSeconds(0.5);
    // Read after the login reward, so that the difference below comes from the diamond purchase
    // alone.
    const int stamina = game::StaminaHelper::stamina();
    game::DiamondResource::setValue(150, true);
    ASSERT_TRUE(tap("EntranceStamina"));
    stepSeconds(0.5);
    ASSERT_TRUE(tap("ButtonBuyWithDiamond"));
    EXPECT_EQ(game::StaminaHelper::stamina(), stamina + 15);
    EXPECT_EQ(game::DiamondResource::value(), 0);
}

TEST_F(LobbyEntrances, TheMarketButtonShowsWhileTheMarketIsOpen) {
    engine::GameObject* button = engine::GameObject::find("EntranceBlackMarket");
    ASSERT_NE(button, nullptr);
    // The test opens no market itself: the button must be visible in a freshly started lobby, and
    // tapping it must lead to the window.
    EXPECT_TRUE(button->activeSelf());
    ASSERT_TRUE(tap("EntranceBlackMarket"));
    stepSeconds(0.5);
    EXPECT_NE(live("PopupBlackMarket"), nullptr);
}

}  // namespace
