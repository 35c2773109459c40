/*
 * Checks the seven-day login reward and the patrol that gathers rewards over time. Both fixtures
 * open the real window through the global popup host, claim through its handlers and read the
 * balances or the reward list window that follows. Time is moved with the engine clock, while
 * steps give ads and closing windows their frames. Claims are tracked in stored data rather than
 * in the window, so reopening a window must not pay again, and an ad may pay after its window has
 * gone.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/patrol/PatrolRewardHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/shop/popups/PopupDailyReward.h"
#include "src/shop/popups/PopupPatrolReward.h"
#include "src/events/results/PopupListPackageReward.h"
#include "tests/shop/RewardPopupFixture.h"

namespace {

using game::DailyCellState;
using game::PackageItem;
using game::PopupDailyReward;
using game::PopupPatrolReward;
using game::RewardType;

// Opens the login window and sums up its seven cells as a short string.
class DailyLogin : public rewardtest::RewardPopupFixture {
protected:
    // The host returns a general popup, so the cast gives nullptr if another kind was opened.
    PopupDailyReward* open() {
        auto* popup = dynamic_cast<PopupDailyReward*>(global->showPopupDailyReward());
        step();
        return popup;
    }
    // One letter a cell in day order: C claimed, R ready, - locked. "CC-----" means two days
    // claimed and nothing ready.
    static std::string states(const PopupDailyReward* popup) {
        std::string out;
        for (const auto& cell : popup->listItemDailyReward) {
            switch (cell->state()) {
                case DailyCellState::Claimed: out += 'C'; break;
                case DailyCellState::ReadyClaim: out += 'R'; break;
                case DailyCellState::Locked: out += '-'; break;
            }
        }
        return out;
    }
    // Closes whichever of the two windows is live and lets them go, so the next opening starts
    // clean.
    void closeAll() {
        if (auto* list = live("PopupListPackageReward")) list->getComponent<game::Popup>()->Close();
        if (auto* daily = live("PopupDailyReward")) daily->getComponent<game::Popup>()->Close();
        stepSeconds(0.5);
    }
};

TEST_F(DailyLogin, ACalendarOfClaimsNotDates) {
    struct Day {
        int daysLater;     // from the previous row
        bool claim;        // tap the plain claim
        const char* cells; // after the showing (and the claim)
        bool buttons;      // interactable at the showing
    };
    // 2026-06-01 on: claim five days running, skip two days, claim twice more, then the eighth claim is day 1.
    const std::vector<Day> calendar = {
        {0, false, "R------", true},  {0, true, "C------", true},  {0, false, "C------", false}, {1, true, "CC-----", true},
        {1, true, "CCC----", true},   {1, true, "CCCC---", true},  {1, true, "CCCCC--", true},   {3, true, "CCCCCC-", true},
        {1, true, "CCCCCCC", true},   {0, false, "-------", false}, {1, false, "R------", true},  {0, true, "C------", true},
    };
    for (std::size_t i = 0; i < calendar.size(); ++i) {
        const Day& day = calendar[i];
        // The clock moves before the window opens, because the cells and buttons are set up for
        // the current day at the showing.
        engine::Clock::advance(engine::TimeSpan::fromDays(day.daysLater));
        PopupDailyReward* popup = open();
        ASSERT_NE(popup, nullptr);
        // Read before the claim, so this is the state the player finds on opening.
        EXPECT_EQ(popup->buttonGet->interactable(), day.buttons) << "row " << i;
        EXPECT_EQ(popup->buttonAdx2->interactable(), day.buttons) << "row " << i;
        if (day.claim) {
            EXPECT_TRUE(popup->claimTheReward(1)) << "row " << i;
        }
        EXPECT_EQ(states(popup), day.cells) << "row " << i;
        closeAll();
    }
    // Eight rows claim, and the signed day runs on past seven rather than wrapping to 1.
    EXPECT_EQ(game::DateTimeHelper::getSignedDay(), 8);
    // The first and eighth claims both give day 1's 1000 gold, and the other days add none.
    EXPECT_EQ(game::GoldResource::value(), 2000);
}

TEST_F(DailyLogin, ASecondClaimTheSameDayGrantsNothingEvenWithTheWindowClosedBetween) {
    PopupDailyReward* popup = open();
    EXPECT_TRUE(popup->claimTheReward(1));
    // The reward window is closed at once: the gold is in, once.
    live("PopupListPackageReward")->getComponent<game::Popup>()->Close();
    popup->Close();
    stepSeconds(0.5);
    EXPECT_EQ(game::GoldResource::value(), 1000);
    popup = open();
    // A reopened window must know the day is used. The direct claim and the button are both tried,
    // and neither may add to the 1000.
    EXPECT_FALSE(popup->claimTheReward(1));
    popup->onClickButtonGet();
    stepSeconds(1);
    EXPECT_EQ(game::GoldResource::value(), 1000);
    EXPECT_EQ(game::DateTimeHelper::getSignedDay(), 1);
}

TEST_F(DailyLogin, TheDoubledClaimNeedsAPaidAd) {
    PopupDailyReward* popup = open();
    popup->onClickButtonGetX2();  // no ticket, no ad
    stepSeconds(1);
    EXPECT_EQ(game::GoldResource::value(), 0);
    // A doubled claim that got no ad doesn't use up the day, so it can be tried again below.
    EXPECT_TRUE(game::PopupDailyReward::isClaimWaiting());
    skipAds();
    popup->onClickButtonGetX2();
    // The popup pointer isn't used after this. The grant has to work without the window.
    popup->Close();  // the ad pays after the window has gone
    stepSeconds(1);
    EXPECT_EQ(game::GoldResource::value(), 2000);
    // Doubling must work on a copy: the reward table is shared, and a changed entry would raise
    // later claims too.
    EXPECT_EQ(PopupDailyReward::listReward()[0][0].amount, 1000) << "the table keeps its amounts";
}

TEST_F(DailyLogin, DaySevenDoubledAndDaySixStones) {
    // Five days signed makes the next claim day 6.
    game::DateTimeHelper::setSignedDay(5);
    open()->claimTheReward(1);
    int stones = 0;
    // The ten stones may be spread over the five professions, so only their sum is fixed.
    for (int p = 1; p <= 5; ++p) stones += game::EquipmentHelper::getReserveStone(static_cast<game::Profession>(p));
    EXPECT_EQ(stones, 10);
    closeAll();
    engine::Clock::advance(engine::TimeSpan::fromDays(1));
    // Calls the ad's success handler directly, so no ad is needed. Day 7 doubled gives 6 keys, and
    // the stones stay at day 6's 10.
    open()->onWatchAdSuccess();
    EXPECT_EQ(game::SpecialRelicChestKeyResource::value(), 6);
    EXPECT_EQ(game::EquipmentHelper::getReserveStone(), 10);
}

// Opens the patrol window and reads what it granted from the reward list window.
class Patrol : public rewardtest::RewardPopupFixture {
protected:
    PopupPatrolReward* open() {
        auto* popup = dynamic_cast<PopupPatrolReward*>(global->showPopupPatrolReward());
        step();
        return popup;
    }
    // Adds up amounts by type, because one reward type can be spread over several entries. Order
    // and item ids are left out of the comparison.
    static std::map<RewardType, int> totals(const std::vector<PackageItem>& list) {
        std::map<RewardType, int> sum;
        for (const PackageItem& item : list) sum[item.rewardType] += item.amount;
        return sum;
    }
    // Empty when no reward list is live, which is how a refused claim shows up.
    std::vector<PackageItem> granted() {
        engine::GameObject* go = live("PopupListPackageReward");
        return go ? go->getComponent<game::PopupListPackageReward>()->listReward : std::vector<PackageItem>{};
    }
    void closeList() {
        if (auto* list = live("PopupListPackageReward")) list->getComponent<game::Popup>()->Close();
        stepSeconds(0.5);
    }
};

TEST_F(Patrol, AFirstOpeningStartsThePatrol) {
    PopupPatrolReward* popup = open();
    // The first opening starts the patrol at that moment: nothing collected, and a full ten
    // minutes until the free claim.
    EXPECT_EQ(popup->textCollectedTime->text(), "00:00:00");
    EXPECT_EQ(popup->textCountdownClaimFreeTime->text(), "00:10:00");
    EXPECT_TRUE(popup->listRewardRow.empty());
    EXPECT_TRUE(popup->nodeClaimedAd->isPositive());
    EXPECT_FALSE(popup->nodeClaimedFree->isPositive());
    // The time label runs on while the window stays open.
    stepSeconds(2);
    EXPECT_EQ(popup->textCollectedTime->text(), "00:00:02");
}

TEST_F(Patrol, FreeClaimsOnASetClock) {
    struct Case {
        int secondsAfterStamp;
        bool allowed;
        std::map<RewardType, int> gives;
    };
    // A free claim needs 600 s, so 599 gives nothing. Rewards stop growing at 43200 s, twelve
    // hours, so 90000 s pays the same. Diamonds show the rate: 8 for ten minutes, and 72 x 8 = 576
    // for twelve hours.
    const std::vector<Case> cases = {
        {599, false, {}},
        {600, true, {{RewardType::Gold, 54}, {RewardType::Diamond, 8}, {RewardType::UserXp, 2}}},
        {43200,
         true,
         {{RewardType::Gold, 3984},
          {RewardType::Diamond, 576},
          {RewardType::UserXp, 148},
          {RewardType::HeroFragment, 8},
          {RewardType::EquipmentEnhancementStone, 12},
          {RewardType::EquipmentAdvancementStone, 2}}},
        {90000, true, {{RewardType::Gold, 3984}, {RewardType::Diamond, 576}, {RewardType::UserXp, 148}, {RewardType::HeroFragment, 8},
                       {RewardType::EquipmentEnhancementStone, 12}, {RewardType::EquipmentAdvancementStone, 2}}},
    };
    for (const Case& c : cases) {
        // Stamps a new patrol and clears the draws banked by earlier rows, so a row's rewards
        // depend only on its own waiting time.
        game::PatrolRewardHelper::setLastClaimFreeRewardTimestamp();
        game::PatrolRewardHelper::savePatrolRewardOverTimeData("");
        engine::Clock::advance(engine::TimeSpan::fromSeconds(c.secondsAfterStamp));
        const int gold = game::GoldResource::value();
        PopupPatrolReward* popup = open();
        popup->OnClickButtonClaim();
        EXPECT_EQ(totals(granted()), c.gives) << c.secondsAfterStamp;
        // The refused row has no gold entry and at would throw on it, so the count is asked first.
        EXPECT_EQ(game::GoldResource::value() - gold, c.gives.count(RewardType::Gold) ? c.gives.at(RewardType::Gold) : 0)
            << c.secondsAfterStamp;
        if (c.allowed) {
            // A paid claim restarts the ten-minute wait at once.
            EXPECT_EQ(game::PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval(), 600) << "a new patrol";
        }
        closeList();
        popup->Close();
        stepSeconds(0.5);
    }
}

TEST_F(Patrol, ThePreviewBanksTheSameDrawsAsTheClaim) {
    game::PatrolRewardHelper::setLastClaimFreeRewardTimestamp();
    engine::Clock::advance(engine::TimeSpan::fromHours(7));
    PopupPatrolReward* first = open();
    std::vector<PackageItem> preview;
    // Copies the rewards out while the window is open, since its rows aren't to be read after
    // Close.
    for (const auto& row : first->listRewardRow) preview.push_back(row->packageReward);
    first->Close();
    stepSeconds(0.5);
    PopupPatrolReward* second = open();
    std::vector<PackageItem> again;
    for (const auto& row : second->listRewardRow) again.push_back(row->packageReward);
    // The random draws are stored at the first showing. Without that a player could reopen the
    // window until the preview looked better.
    EXPECT_EQ(preview, again);
    second->OnClickButtonClaim();
    // The claim hands out the previewed items in the same order, not a new draw.
    EXPECT_EQ(granted(), preview);
    EXPECT_TRUE(second->listRewardRow.empty());
}

TEST_F(Patrol, TwoQuickPatrolsADayForDiamondsOrAds) {
    PopupPatrolReward* popup = open();
    // One diamond below the price of 300: the purchase is refused and the allowance stays at two.
    game::DiamondResource::setValue(299, true);
    popup->onClickBuyPatrolReward();
    EXPECT_EQ(PopupPatrolReward::getQuickPatrolsLeft(), 2) << "too few diamonds";
    game::DiamondResource::setValue(300, true);
    popup->onClickBuyPatrolReward();
    // The price leaves 0 and the patrol's own 576 diamonds come in, so the balance ends higher
    // than it began.
    EXPECT_EQ(game::DiamondResource::value(), 576) << "300 spent, 576 granted";
    EXPECT_EQ(totals(granted())[RewardType::Gold], 3984);
    EXPECT_EQ(PopupPatrolReward::getQuickPatrolsLeft(), 1);
    EXPECT_FALSE(popup->nodeClaimedAd->isPositive());
    EXPECT_TRUE(popup->nodeButtonAds->isPositive());
    // A quick patrol doesn't make the free claim available: its wait still reads the full ten
    // minutes.
    EXPECT_EQ(game::PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval(), 600);
    closeList();
    // A one-minute-old patrol still gets the full twelve hours.
    engine::Clock::advance(engine::TimeSpan::fromSeconds(60));
    game::FreeAdTicketResource::setValue(1, true);
    // The ticket pays inside the call, so the reward list can be read without a step.
    popup->OnClickButtonClaimAds();
    EXPECT_EQ(totals(granted())[RewardType::Diamond], 576);
    EXPECT_EQ(PopupPatrolReward::getQuickPatrolsLeft(), 0);
    EXPECT_FALSE(popup->nodeButtonAds->isPositive());
    closeList();
    // By now the balance covers another purchase, so the refusals below come from the used-up
    // allowance, which diamonds and ads share.
    const int diamonds = game::DiamondResource::value();
    popup->onClickBuyPatrolReward();
    popup->OnClickButtonClaimAds();
    EXPECT_EQ(game::DiamondResource::value(), diamonds);
    EXPECT_TRUE(toasted("patrol.noQuickLeft"));
    // The allowance comes back at local midnight.
    engine::Clock::advance(engine::TimeSpan::fromHours(14));
    EXPECT_EQ(PopupPatrolReward::getQuickPatrolsLeft(), 2);
}

TEST_F(Patrol, AQuickPatrolByAdPaysOnceWhenTheWindowClosesMidAd) {
    skipAds();
    PopupPatrolReward* popup = open();
    popup->OnClickButtonClaimAds();
    // Closed while the ad is still out, so the reward has to arrive without the window.
    popup->Close();
    stepSeconds(1);
    EXPECT_EQ(game::DiamondResource::value(), 576);
    EXPECT_EQ(PopupPatrolReward::getQuickPatrolsLeft(), 1);
    // Waits on to catch a second payment: diamonds must stay at one patrol's 576.
    stepSeconds(2);
    EXPECT_EQ(game::DiamondResource::value(), 576);
}

}  // namespace
