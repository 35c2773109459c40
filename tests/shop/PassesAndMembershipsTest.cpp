// The passes, memberships, deposit gift and discount card on a set clock: levels, claims, calendars, and a
// restart keeping all of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/shop/offers/DepositGiftHelper.h"
#include "src/shop/offers/PassRewardHelper.h"
#include "src/shop/offers/StarterPackHelper.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/data/pass/SurvivalPassHelper.h"
#include "src/shop/rows/DiscountCardHelper.h"
#include "tests/data/DataFixture.h"

namespace {

using game::BattlePassHelper;
using game::BattlePassTrack;
using game::MembershipHelper;
using game::MembershipType;
using game::RewardStatus;

// Drives the pass, membership, deposit and discount helpers through their static calls, with no
// window or scene, on a clock the tests set by hand. A test first puts in progress or a purchase,
// such as xp, spent stamina or a paid sum, then reads which levels, days or tiers may be claimed,
// and claims some to see that they pay once. The steps within a test build on each other, so their
// order matters. The last test stands outside this fixture and runs two engines over one store
// file to see what a restart keeps.
class Offers : public datatest::DataTest {};

// Whether a cell is claimable needs two things at once: its level is reached and its track is
// open. The Free track is always open, the other two need their membership.
TEST_F(Offers, BattlePassLevelsAndClaimsByTrack) {
    struct Case {
        long long xp;
        bool standard, premium;
        // The level follows from the xp alone and can pass the last row: 700 xp is level 17 while
        // the rows end at 15.
        int level;          // levelRounded
        // The letters hold for every reached level. With 41 xp and "FP", levels 1 and 2 can be
        // claimed on Free and Premium, and levels 3 to 15 on no track.
        const char* claim;  // per level 1..15, the tracks claimable: F, S, P or '-'
    };
    const std::vector<Case> cases = {
        {0, false, false, 1, "F"},
        {41, false, true, 2, "FP"},
        {593, true, false, 15, "FS"},
        {700, true, true, 17, "FSP"},
    };
    for (const Case& c : cases) {
        setNow(2026, 6, 1, 10);
        // Memberships bought for the last case would still be running and would open tracks this
        // case expects closed.
        engine::PlayerPrefs::deleteAll();
        if (c.standard) MembershipHelper::purchasedMembership(MembershipType::Standard);
        if (c.premium) MembershipHelper::purchasedMembership(MembershipType::Premium);
        BattlePassHelper::setXp(c.xp);
        EXPECT_EQ(BattlePassHelper::levelRounded(), c.level) << c.xp;
        const std::string tracks = c.claim;
        for (int level = 1; level <= BattlePassHelper::maxLevel; ++level) {
            // At level 17 this is true for all fifteen rows, so xp past the top takes nothing
            // away.
            const bool reached = level <= c.level;
            EXPECT_EQ(BattlePassHelper::isClaimable(BattlePassTrack::Free, level), reached) << c.xp << " L" << level;
            EXPECT_EQ(BattlePassHelper::isClaimable(BattlePassTrack::Standard, level), reached && tracks.find('S') != std::string::npos);
            EXPECT_EQ(BattlePassHelper::isClaimable(BattlePassTrack::Premium, level), reached && tracks.find('P') != std::string::npos);
        }
    }
}

TEST_F(Offers, ABattlePassCellPaysOnceAndStaysClaimedWhenItsMembershipEnds) {
    MembershipHelper::purchasedMembership(MembershipType::Premium);
    // The same xp as the level 15 case above, so the top row is reached exactly.
    BattlePassHelper::setXp(593);
    // A claim answers with the reward it paid, or with null when it pays nothing.
    const game::PackageItem* reward = BattlePassHelper::claim(BattlePassTrack::Premium, 15);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(*reward, game::PackageItem(game::RewardType::HeroFragment, 10, 9));
    EXPECT_EQ(BattlePassHelper::claim(BattlePassTrack::Premium, 15), nullptr) << "a second tap pays nothing";
    // Level 1 is reached, so only the missing Standard membership can refuse this one.
    EXPECT_EQ(BattlePassHelper::claim(BattlePassTrack::Standard, 1), nullptr) << "a closed track pays nothing";
    EXPECT_EQ(BattlePassHelper::claim(BattlePassTrack::Free, 16), nullptr) << "no row past the top";
    // Forty days are past the thirty of a membership, so the Premium track closes again. The mark
    // of the claimed cell must not go with it.
    advance(engine::TimeSpan::fromDays(40));
    EXPECT_FALSE(BattlePassHelper::isTrackUnlocked(BattlePassTrack::Premium));
    EXPECT_TRUE(BattlePassHelper::isClaimed(BattlePassTrack::Premium, 15));
}

TEST_F(Offers, AMembershipRunsThirtyCalendarDaysFromItsPurchase) {
    struct Day {
        int month, day;
        int remain;
        bool active;
    };
    // Bought ten minutes before midnight, so counting by hours and counting by calendar days give
    // different results.
    setNow(2026, 1, 25, 23, 50);
    MembershipHelper::purchasedMembership(MembershipType::Standard);
    // The days left are 30 less the dates passed since the purchase: January 31 is 6 days on and
    // leaves 24, February 23 is 29 days on and leaves 1, February 24 leaves 0 and ends it. The day
    // before the purchase gives 31, which must not count as active, so a clock set back opens
    // nothing.
    for (const Day d : {Day{1, 25, 30, true}, Day{1, 31, 24, true}, Day{2, 23, 1, true}, Day{2, 24, 0, false},
                        Day{1, 24, 31, false}}) {
        // Eight in the morning is earlier than the hour of the purchase. On January 25 the
        // membership is active all the same, since only the date counts.
        setNow(2026, d.month, d.day, 8);
        EXPECT_EQ(MembershipHelper::getDaysRemainActiveMembership(MembershipType::Standard), d.remain) << d.month << "/" << d.day;
        EXPECT_EQ(MembershipHelper::isPurchasedMembership(MembershipType::Standard), d.active) << d.month << "/" << d.day;
    }
}

TEST_F(Offers, MembershipDaysPayTheOneTimeRewardOnlyWithTheFirstClaim) {
    using game::PackageItem;
    using game::RewardType;
    setNow(2026, 1, 25, 9);
    MembershipHelper::purchasedMembership(MembershipType::Standard);
    // The one-time reward, 3000 diamonds and 5 chests, comes before the daily one. The two diamond
    // entries stay apart and are not summed to 3200.
    const std::vector<PackageItem> first = {PackageItem(RewardType::Diamond, 3000, 0), PackageItem(RewardType::NormalChest, 5, 0),
                                            PackageItem(RewardType::Diamond, 200, 0), PackageItem(RewardType::Stamina, 10, 0)};
    const std::vector<PackageItem> daily = {PackageItem(RewardType::Diamond, 200, 0), PackageItem(RewardType::Stamina, 10, 0)};
    // Building the list marks nothing as claimed. The day counts as claimed only after the call
    // that follows.
    EXPECT_EQ(MembershipHelper::buildListPackageItemRewardToday(MembershipType::Standard), first);
    MembershipHelper::setClaimedRewardMembershipToday(MembershipType::Standard);
    EXPECT_TRUE(MembershipHelper::isClaimedRewardMembershipToday(MembershipType::Standard));
    EXPECT_FALSE(MembershipHelper::hasRewardWaiting());

    // A new date brings a new reward, and the one-time part is gone because the first claim has
    // been made.
    setNow(2026, 1, 26, 9);
    EXPECT_TRUE(MembershipHelper::hasRewardWaiting());
    EXPECT_EQ(MembershipHelper::buildListPackageItemRewardToday(MembershipType::Standard), daily);
    setNow(2026, 1, 28, 9);  // the 27th left unclaimed
    MembershipHelper::setClaimedRewardMembershipToday(MembershipType::Standard);
    // The record holds one character for each of the thirty days, from the day of purchase. The
    // 25th and 28th were claimed and the 26th and 27th were not, which gives 1001, and the 26 days
    // to come are zeros.
    EXPECT_EQ(MembershipHelper::getStringDataMembership(MembershipType::Standard), "100" "1" + std::string(26, '0'));
}

TEST_F(Offers, MembershipsRaiseTheStaminaCap) {
    // Taken before any purchase, so the test holds whatever the normal cap is.
    const int base = game::StaminaHelper::hudLimit();
    MembershipHelper::purchasedMembership(MembershipType::Premium);
    EXPECT_EQ(MembershipHelper::getStaminaLimitBonus(), 20);
    EXPECT_EQ(game::StaminaHelper::hudLimit(), base + 20);
    MembershipHelper::purchasedMembership(MembershipType::Standard);
    // The bonuses add up: 20 from Premium and 10 more from Standard make 30.
    EXPECT_EQ(game::StaminaHelper::hudLimit(), base + 30);
}

TEST_F(Offers, ADamagedMembershipRecordReadsAsNothingOwned) {
    // The stored day is no calendar date. It has to read as no membership rather than as some odd
    // span of days.
    engine::PlayerPrefs::setInt("MembershipHelper_Day_Premium", 20261399);
    EXPECT_FALSE(MembershipHelper::isPurchasedMembership(MembershipType::Premium));
    MembershipHelper::purchasedMembership(MembershipType::Premium);
    // One character in place of thirty. It is a 1 and today is the first day, yet a record of the
    // wrong length must not be trusted even for the day it covers.
    MembershipHelper::setStringDataMembership(MembershipType::Premium, "1");
    EXPECT_FALSE(MembershipHelper::isClaimedRewardMembershipToday(MembershipType::Premium)) << "short record: nothing claimed";
    // Claiming over the short record has to leave one that reads back, or the day could be claimed
    // again and again.
    MembershipHelper::setClaimedRewardMembershipToday(MembershipType::Premium);
    EXPECT_TRUE(MembershipHelper::isClaimedRewardMembershipToday(MembershipType::Premium));
}

TEST_F(Offers, SurvivalPassStepsEveryThirtyStamina) {
    using game::SurvivalPassHelper;
    // One short of a step: 29 stamina leaves the index at 0, and the thirtieth completes the step
    // and moves it to 1.
    SurvivalPassHelper::onSpendStamina(29);
    EXPECT_EQ(SurvivalPassHelper::nextPassIndexRounded(), 0);
    EXPECT_EQ(SurvivalPassHelper::currentLevelStaminaProgress(), 29);
    EXPECT_EQ(SurvivalPassHelper::getPassFreeRewardStatus(0), RewardStatus::InProgress);
    SurvivalPassHelper::onSpendStamina(1);
    // The VIP pack is not bought yet, so this status speaks of progress alone. Whoever pays the
    // reward has to ask about the purchase separately.
    EXPECT_EQ(SurvivalPassHelper::getPassVipRewardStatus(0), RewardStatus::ReadyClaim);
    EXPECT_FLOAT_EQ(SurvivalPassHelper::nextPassIndex(), 1.0f);
    // The total is now 29 + 1 + 65 = 95, three full steps and 5 over. Steps 0 to 2 are reached and
    // step 3 is under way.
    SurvivalPassHelper::onSpendStamina(65);
    // A single index stands for all claims of the track: with 2 as the last one, steps 0, 1 and 2
    // all read as claimed.
    SurvivalPassHelper::setLastClaimedPassFreeIndex(2);
    const RewardStatus free[] = {RewardStatus::Claimed, RewardStatus::Claimed, RewardStatus::Claimed, RewardStatus::InProgress};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SurvivalPassHelper::getPassFreeRewardStatus(i), free[i]) << i;
        // The premium track keeps its own claims, so claiming the free one leaves these three
        // ready.
        EXPECT_EQ(SurvivalPassHelper::getPassPremiumRewardStatus(i), i < 3 ? RewardStatus::ReadyClaim : RewardStatus::InProgress);
    }
    SurvivalPassHelper::setPurchasedVipPack();
    SurvivalPassHelper::resetSurvivalPass();
    EXPECT_EQ(SurvivalPassHelper::spentStamina(), 0);
    // The index goes back to -1 and not 0, because 0 would mean that the first step is already
    // claimed.
    EXPECT_EQ(SurvivalPassHelper::lastClaimedPassFreeIndex(), -1);
    EXPECT_FALSE(SurvivalPassHelper::isPurchasedVipPack());
}

TEST_F(Offers, ADayPassRestartsBothTracksOnceAllItsDaysHavePassed) {
    using game::PassRewardHelper;
    using game::PassRewardType;
    const std::string key = "DailyLoginPass";
    setNow(2026, 3, 1, 9);
    // Called again on later days below. It starts the pass the first time, leaves a running one as
    // it is, and begins a new cycle only when all seven days are over.
    PassRewardHelper::initPass(key, 7);
    EXPECT_EQ(PassRewardHelper::getRewardStatus(1, key, PassRewardType::Free), RewardStatus::ReadyClaim);
    EXPECT_EQ(PassRewardHelper::getRewardStatus(2, key, PassRewardType::Free), RewardStatus::InProgress);
    PassRewardHelper::setClaimedDayReward(1, key, PassRewardType::Free);
    PassRewardHelper::onPassPurchased(key);
    // The first day counts as day 1, so March 7 is the last day of the cycle and the claim of day
    // 1 must still stand.
    setNow(2026, 3, 7, 9);  // day 7: still running
    PassRewardHelper::initPass(key, 7);
    EXPECT_EQ(PassRewardHelper::getRewardStatus(1, key, PassRewardType::Free), RewardStatus::Claimed);
    EXPECT_EQ(PassRewardHelper::getRewardStatus(7, key, PassRewardType::Iap), RewardStatus::ReadyClaim);
    setNow(2026, 3, 8, 9);  // day 8: a fresh cycle
    PassRewardHelper::initPass(key, 7);
    EXPECT_EQ(PassRewardHelper::getRewardStatus(1, key, PassRewardType::Free), RewardStatus::ReadyClaim);
    EXPECT_EQ(PassRewardHelper::getRewardStatus(2, key, PassRewardType::Free), RewardStatus::InProgress);
    // The new cycle clears the claims but keeps the purchase.
    EXPECT_TRUE(PassRewardHelper::isPassPurchased(key));
}

TEST_F(Offers, DepositGiftTiersOpenByTheTotalAndPayOnce) {
    using game::DepositGiftHelper;
    struct Step {
        int paid;
        int total;
        int ready;  // tiers reached and unclaimed
    };
    // The payments add up: 499 reaches one tier, 598 is still one short of the next, 599 reaches
    // it, and 3000 has six tiers open.
    for (const Step s : {Step{499, 499, 1}, Step{99, 598, 1}, Step{1, 599, 2}, Step{2401, 3000, 6}}) {
        DepositGiftHelper::updatePriceDeposited(s.paid);
        EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), s.total);
        EXPECT_EQ(DepositGiftHelper::countReadyToClaim(), s.ready) << s.total;
    }
    EXPECT_TRUE(DepositGiftHelper::claim(2));
    EXPECT_FALSE(DepositGiftHelper::claim(2)) << "a claimed tier pays no second time";
    // Tiers are counted from 0, so with six of them index 6 is past the end and pays nothing.
    EXPECT_FALSE(DepositGiftHelper::claim(6));
    EXPECT_EQ(DepositGiftHelper::countReadyToClaim(), 5);
}

TEST_F(Offers, TheFirstPopupToShowTheDiscountCardKeepsIt) {
    using game::DiscountCardHelper;
    // Asking is not showing: after this call there is still no source, and any popup could take
    // the card.
    EXPECT_TRUE(DiscountCardHelper::canShowDiscoundCard("PopupA"));
    EXPECT_FALSE(DiscountCardHelper::getShownDiscountSource().has_value());
    DiscountCardHelper::setShowed("PopupA");
    // The second call comes too late and changes nothing, so PopupA stays the source.
    DiscountCardHelper::setShowed("PopupB");
    EXPECT_TRUE(DiscountCardHelper::canShowDiscoundCard("PopupA"));
    EXPECT_FALSE(DiscountCardHelper::canShowDiscoundCard("PopupB"));
    // Names are compared exactly, upper and lower case included.
    EXPECT_FALSE(DiscountCardHelper::canShowDiscoundCard("popupA"));
    EXPECT_EQ(DiscountCardHelper::getShownDiscountSource(), "PopupA");
}

TEST(OffersRestart, EveryPassAndMembershipComesBack) {
    engine::testing::TempFolder folder;
    // Both runs start through this one function, at the same set moment, so a difference after the
    // restart comes from the store and not from the date. The caller has to hold the returned
    // engine for as long as its run lasts.
    auto launch = [&] {
        engine::PlayerPrefs::open((folder / "prefs.db").string());
        auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(1.0 / 120));
        engine::Clock::setNow(engine::DateTime(2026, 6, 1, 10));
        engine::Texts::load(engine::Texts::defaultFile());
        datatest::startModules();
        BattlePassHelper::init();
        return engine;
    };
    {
        auto engine = launch();
        BattlePassHelper::addXp(60);
        MembershipHelper::purchasedMembership(MembershipType::Premium);
        MembershipHelper::setClaimedRewardMembershipToday(MembershipType::Premium);
        ASSERT_NE(BattlePassHelper::claim(BattlePassTrack::Premium, 2), nullptr);
        game::SurvivalPassHelper::onSpendStamina(45);
        game::SurvivalPassHelper::setLastClaimedPassFreeIndex(0);
        game::PassRewardHelper::initPass("DailyLoginPass", 7);
        game::PassRewardHelper::onPassPurchased("DailyLoginPass");
        game::DepositGiftHelper::updatePriceDeposited(999);
        ASSERT_TRUE(game::DepositGiftHelper::claim(1));
        game::StarterPackHelper::setPurchasedStartnerPack(game::PackageType::StartnerPackPremium);
        game::DiscountCardHelper::setShowed("PopupA");
        // The engine goes down before the store closes, and the store closes before the second
        // launch opens it, so the second run sees only what reached the file.
        engine.reset();
        engine::PlayerPrefs::close();
    }
    auto engine = launch();
    EXPECT_EQ(BattlePassHelper::getXp(), 60);
    // The level is not set anywhere here, it has to follow again from the 60 xp that came back.
    EXPECT_EQ(BattlePassHelper::levelRounded(), 3);
    EXPECT_TRUE(BattlePassHelper::isClaimed(BattlePassTrack::Premium, 2));
    EXPECT_FALSE(BattlePassHelper::isClaimable(BattlePassTrack::Premium, 2));
    // Level 3 is reached but was not claimed in the first run, which shows that claims come back
    // cell by cell.
    EXPECT_TRUE(BattlePassHelper::isClaimable(BattlePassTrack::Premium, 3));
    EXPECT_TRUE(MembershipHelper::isPurchasedMembership(MembershipType::Premium));
    EXPECT_TRUE(MembershipHelper::isClaimedRewardMembershipToday(MembershipType::Premium));
    EXPECT_EQ(game::SurvivalPassHelper::spentStamina(), 45);
    EXPECT_EQ(game::SurvivalPassHelper::lastClaimedPassFreeIndex(), 0);
    EXPECT_TRUE(game::PassRewardHelper::isPassPurchased("DailyLoginPass"));
    EXPECT_EQ(game::PassRewardHelper::getRewardStatus(1, "DailyLoginPass", game::PassRewardType::Iap), RewardStatus::ReadyClaim);
    EXPECT_EQ(game::DepositGiftHelper::getPriceDeposited(), 999);
    EXPECT_TRUE(game::DepositGiftHelper::isClaimed(1));
    EXPECT_TRUE(game::StarterPackHelper::getIsPurchasedStartnerPack(game::PackageType::StartnerPackPremium));
    // PopupA took the card in the first run. That PopupB may show it now proves that this one
    // claim was not stored.
    EXPECT_TRUE(game::DiscountCardHelper::canShowDiscoundCard("PopupB")) << "the discount card claim lasts one run only";
    engine.reset();
    engine::PlayerPrefs::close();
    // The clock is shared by the process, so the set time would otherwise stay on for later tests.
    engine::Clock::useSystemClock();
}

}  // namespace
