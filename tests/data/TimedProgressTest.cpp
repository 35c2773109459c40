// Attendance seasons, patrol accrual and claims, the cumulative reward, the lucky spin and research, with a
// set clock (the fixture starts on Monday 2026-06-01 10:00).
#include <gtest/gtest.h>

#include "src/data/attendance/EventAttendanceHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/patrol/PatrolRewardHelper.h"
#include "src/lobby/talents/ResearchHelper.h"
#include "src/board/player/BuffHelper.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/data/spin/LuckySpinHelper.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "tests/data/DataFixture.h"

namespace {
using namespace game;
using engine::PlayerPrefs;
using engine::TimeSpan;

class TimedProgressTest : public datatest::DataTest {
protected:
    // The hero module needs init before lateInit. Errors are cleared last, so a test counts only
    // the lines it causes.
    TimedProgressTest() {
        HeroHelper::instance().init();
        HeroHelper::instance().lateInit();
        StageHelper::instance().init();
        errors.clear();
    }
    // The asset belongs to the shared PersistenceAsset, so a test that edits it has to put the old
    // values back for the tests that follow.
    static EventAttendanceAsset& attendance(AttendanceType id) {
        return const_cast<EventAttendanceAsset&>(*PersistenceAsset::instance().getAttendance(id));
    }
    // Sums over the whole list, since one reward type can be spread over several entries with
    // different item ids.
    static int amountOf(const std::vector<PackageItem>& items, RewardType type) {
        int total = 0;
        for (const PackageItem& item : items)
            if (item.rewardType == type) total += item.amount;
        return total;
    }
};

TEST_F(TimedProgressTest, AttendanceSeasonsAndRemainingTime) {
    EventAttendanceAsset& asset = attendance(AttendanceType::Attendance7Day);
    const EventAttendanceAsset kept = asset;
    asset.periodActivationDay = 7;
    asset.periodInactivationDay = 3;
    // Midnight makes the stored start equal the test's zero point, so the days below count from
    // the start of season 0.
    setNow(2026, 6, 1, 0);
    EventAttendanceHelper::instance().init();
    EXPECT_EQ(PlayerPrefs::getString("EventAttendance_Start_Attendance7Day"), "06/01/2026 00:00:00");
    struct Step {
        double day;
        int season;
        std::int64_t remaining;
        bool active;
    };
    // A cycle is 7 + 3 = 10 days, and the season is the number of whole cycles passed. Half a day
    // in, 6.5 days or 561600 seconds remain; at 8.5 the event closed 1.5 days ago, giving -129600
    // rather than 0; 10.2 is 0.2 days into season 1, leaving 6.8 days.
    const Step steps[] = {{0.5, 0, 561600, true}, {8.5, 0, -129600, false}, {10.2, 1, 587520, true}, {20.0, 2, 604800, true}};
    for (const Step& s : steps) {
        setNow(2026, 6, 1, 0);
        advance(TimeSpan::fromDays(s.day));
        EXPECT_EQ(EventAttendanceHelper::getEventSeason(AttendanceType::Attendance7Day), s.season) << s.day;
        // One second of slack covers the rounding of day fractions such as 10.2.
        EXPECT_NEAR(static_cast<double>(EventAttendanceHelper::getActivationRemainingTimeSeconds(AttendanceType::Attendance7Day)),
                    static_cast<double>(s.remaining), 1.0)
            << s.day;
        EXPECT_EQ(EventAttendanceHelper::isEventActivating(AttendanceType::Attendance7Day), s.active) << s.day;
    }
    asset = kept;
}

TEST_F(TimedProgressTest, AttendanceClaimsOncePerCalendarDay) {
    const AttendanceType id = AttendanceType::Attendance7Day;
    EventAttendanceHelper::instance().init();
    EXPECT_EQ(EventAttendanceHelper::getRewardStatus(id, 0), RewardStatus::ReadyClaim);
    EXPECT_EQ(EventAttendanceHelper::getRewardStatus(id, 1), RewardStatus::InProgress);
    EventAttendanceHelper::setClaimed(id, 0);
    EXPECT_EQ(EventAttendanceHelper::getRewardStatus(id, 0), RewardStatus::Claimed);
    EXPECT_EQ(EventAttendanceHelper::getRewardStatus(id, 1), RewardStatus::InProgress);
    EXPECT_FALSE(EventAttendanceHelper::hasReadyClaimReward(id));
    // 14 hours from 10:00 reach 00:00 of the next date. The next reward waits for the date to
    // change, not for 24 hours since the claim.
    advanceHours(14);  // past midnight
    EXPECT_EQ(EventAttendanceHelper::getRewardStatus(id, 1), RewardStatus::ReadyClaim);
    EXPECT_TRUE(EventAttendanceHelper::hasReadyClaimReward(id));
    // With the last index claimed nothing is left to offer, not even a day later.
    const int last = static_cast<int>(attendance(id).listReward.size()) - 1;
    EventAttendanceHelper::setClaimed(id, last);
    advanceHours(24);
    EXPECT_FALSE(EventAttendanceHelper::hasReadyClaimReward(id));
}

// Without the start-up call the start date is stored at first sight instead of moving to every new day.
TEST_F(TimedProgressTest, AttendanceStartsOnTheFirstDayItIsSeen) {
    const AttendanceType id = AttendanceType::Attendance14Day;
    EXPECT_EQ(EventAttendanceHelper::getEventSeason(id), 0);
    // 14 days open, 7 paused: day 17 lies in the pause of the first season.
    setNow(2026, 6, 18, 12);
    EXPECT_EQ(EventAttendanceHelper::getEventSeason(id), 0);
    EXPECT_FALSE(EventAttendanceHelper::isEventActivating(id));
    // Noon on June 25 is 24.5 days after the start; with a cycle of 14 + 7 = 21 days this is 3.5
    // days into season 1.
    setNow(2026, 6, 25, 12);
    EXPECT_EQ(EventAttendanceHelper::getEventSeason(id), 1);
    EXPECT_TRUE(EventAttendanceHelper::isEventActivating(id));
}

TEST_F(TimedProgressTest, PatrolAccruesForAtMostTwelveHours) {
    // The first queries start the collection: nothing is gathered yet and the full 600 seconds of
    // the free claim interval remain.
    EXPECT_EQ(PatrolRewardHelper::getSecondsCollectedReward(), 0);
    EXPECT_EQ(PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval(), 600);
    EXPECT_FALSE(PatrolRewardHelper::getLastClaimFreeRewardTimestamp().empty());
    struct Step {
        double hours;
        int gold, diamond, xp, fragments, stones, advancement;
    };
    // The gold fits whole ticks of 65 seconds worth 6 each: 3600 seconds hold 55 ticks, or 330
    // gold, and 5400 hold 83, or 498. 20 hours count as 12: 43200 seconds hold 664 ticks, or 3984
    // gold, and 576 diamonds are 12 times the 48 of one hour.
    const Step steps[] = {{1, 330, 48, 12, 0, 0, 0}, {1.5, 498, 72, 18, 0, 0, 0}, {20, 3984, 576, 148, 8, 12, 2}};
    for (const Step& s : steps) {
        // Back to the start for each row, so its hours are measured from 10:00 and do not add up
        // across rows.
        setNow(2026, 6, 1, 10);
        advanceHours(s.hours);
        const auto items = PatrolRewardHelper::buildListPackageRewardOverTime();
        EXPECT_EQ(amountOf(items, RewardType::Gold), s.gold) << s.hours;
        EXPECT_EQ(amountOf(items, RewardType::Diamond), s.diamond) << s.hours;
        EXPECT_EQ(amountOf(items, RewardType::UserXp), s.xp) << s.hours;
        EXPECT_EQ(amountOf(items, RewardType::HeroFragment), s.fragments) << s.hours;
        EXPECT_EQ(amountOf(items, RewardType::EquipmentEnhancementStone), s.stones) << s.hours;
        EXPECT_EQ(amountOf(items, RewardType::EquipmentAdvancementStone), s.advancement) << s.hours;
        for (const PackageItem& item : items) {
            // For these stones itemId carries a profession, while for the hero fragments below it
            // has to name an existing hero.
            if (item.rewardType == RewardType::EquipmentEnhancementStone) {
                EXPECT_GE(item.itemId, static_cast<int>(Profession::Vanguard));
            }
            if (item.rewardType == RewardType::HeroFragment) {
                EXPECT_NE(HeroHelper::getHeroAsset(item.itemId), nullptr);
            }
        }
    }
    // The remaining time is not clamped at zero: 600 - 20 x 3600 = -71400, which tells how long
    // the interval has been over.
    EXPECT_EQ(PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval(), -71400);
}

TEST_F(TimedProgressTest, PatrolRecordRoundTripsAndUnreadableTextStartsAfresh) {
    PatrolRewardHelper::buildListPackageRewardOverTimes(3600.0);
    const std::string text = PatrolRewardHelper::getPatrolRewardOverTimeData();
    // rfind with position 0 can match only at the beginning, so this is a starts-with test. It
    // pins the field order and the 330 gold of one hour.
    EXPECT_EQ(text.rfind(R"({"listPatrolRewardInfo":[{"listPackageReward":[{"amount":330,)", 0), 0u) << text;
    auto record = PatrolRewardData::fromJson(text);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->toJson(), text);
    // The milestone counts the ticks paid so far: 55 x 6 = 330.
    EXPECT_EQ(record->listPatrolRewardInfo[0].milestone, 55);
    PatrolRewardHelper::savePatrolRewardOverTimeData("{broken");
    // The broken record is dropped and collection starts again from zero, so the hour pays 330
    // once more and leaves one error line.
    const auto items = PatrolRewardHelper::buildListPackageRewardOverTimes(3600.0);
    EXPECT_EQ(amountOf(items, RewardType::Gold), 330);
    EXPECT_EQ(errors.size(), 1u);
    // Saving an empty text removes the key instead of storing an empty record.
    PatrolRewardHelper::savePatrolRewardOverTimeData("");
    EXPECT_FALSE(PlayerPrefs::hasKey("PatrolReward_Record"));
}

TEST_F(TimedProgressTest, CumulativeRewardGrowsWithTheAdventure) {
    EXPECT_EQ(CumulativeRewardHelper::getRewardPerHour(), std::make_pair(310, 540));
    StageHelper::setReached(10);
    // Reaching index 10 multiplies both rates by 2.5 (310 to 775, 540 to 1350). The quick reward
    // is worth 5 hours of them: 5 x 775 = 3875 and 5 x 1350 = 6750.
    EXPECT_EQ(CumulativeRewardHelper::getRewardPerHour(), std::make_pair(775, 1350));
    EXPECT_EQ(CumulativeRewardHelper::getOneTimeQuickReward(), std::make_pair(3875, 6750));
}

TEST_F(TimedProgressTest, LuckySpinRounds) {
    const int round2[] = {50, 1600, 100, 3000, 50, 1600, 100, 3000};
    const auto slices = LuckySpinHelper::getListLuckySpinByAmount(2);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(slices[i].amount, round2[i]);
        EXPECT_EQ(slices[i].slot, static_cast<int>(i));
    }
    // Round numbers outside the expected range, 0 and -1, get the same 4500 slice and state as
    // rounds 3 and 7 instead of failing.
    for (int round : {0, 3, 7, -1}) {
        EXPECT_EQ(LuckySpinHelper::getListLuckySpinByAmount(round)[3].amount, 4500) << round;
        EXPECT_EQ(LuckySpinHelper::getReachingState(round), TriState::State3) << round;
    }
    EXPECT_EQ(LuckySpinHelper::getReachingState(1), TriState::State1);
    EXPECT_EQ(LuckySpinHelper::getListLuckySpinByAmount(1)[1].rewardTypeInGame, RewardTypeInGame::Gold);
}

TEST_F(TimedProgressTest, ResearchPricesBuffAndRituals) {
    const std::pair<int, int> points[] = {{0, 10}, {1, 10}, {2, 20}, {5, 30}};
    for (auto [ring, price] : points) EXPECT_EQ(ResearchHelper::getAbilityPointPrice(ring), price);
    EXPECT_EQ(ResearchHelper::getAbilityGoldPrice(0), 1500);
    EXPECT_EQ(ResearchHelper::getAbilityGoldPrice(2), 18500);
    EXPECT_TRUE(ResearchHelper::buildResearchBuff().empty());
    const auto ring = ResearchHelper::abilityRing();
    ASSERT_GT(ring.size(), 3u);
    // Exactly enough red beans but one gold too few. The refusal must leave the beans untouched,
    // so neither price may be taken until both are covered.
    RedBeanResource::setValue(ResearchHelper::getAbilityPointPrice(ring[3].ringIndex), true);
    GoldResource::setValue(ResearchHelper::getAbilityGoldPrice(ring[3].ringIndex) - 1, true);
    EXPECT_EQ(ResearchHelper::learnAbility(3), AbilityLearnResult::NotEnough);
    EXPECT_EQ(RedBeanResource::value(), ResearchHelper::getAbilityPointPrice(ring[3].ringIndex));
    GoldResource::update(1, true, false);
    EXPECT_EQ(ResearchHelper::learnAbility(3), AbilityLearnResult::Learnt);
    EXPECT_EQ(RedBeanResource::value(), 0);
    EXPECT_EQ(GoldResource::value(), 0);
    const BuffHolder buff = ResearchHelper::buildResearchBuff();
    ASSERT_EQ(buff.entries().size(), 1u);
    EXPECT_FLOAT_EQ(buff.getBuffValue(ring[3].buffFormation.target).percent, ring[3].buffFormation.buffValue.value);
    EXPECT_TRUE(ResearchHelper::isSoulRitualUnlocked(SoulRitualType::Mage));
    // No ritual steps are listed: the later rituals stay locked instead of reading a missing step.
    EXPECT_FALSE(ResearchHelper::isSoulRitualUnlocked(SoulRitualType::Dragon));
    EXPECT_TRUE(ResearchHelper::isSoulRitualItemUnlocked(SoulRitualType::King, 0));
    EXPECT_FALSE(ResearchHelper::isSoulRitualItemUnlocked(SoulRitualType::King, 1));
    ResearchHelper::setSoulRitualMaxIdUnlocked(SoulRitualType::Dragon, 5);
    // The setter stores the id as given, so a lower one replaces a higher one: 5 and then 2 reads
    // back as 2.
    ResearchHelper::setSoulRitualMaxIdUnlocked(SoulRitualType::Dragon, 2);
    EXPECT_EQ(ResearchHelper::getSoulRitualMaxUnlockedId(SoulRitualType::Dragon), 2);
    ResearchHelper::setTraitResearchUnlocked(TraitResearchType::Hero, 4);
    // Unlocks are kept per research type, so number 4 of Hero says nothing about number 4 of
    // Spell.
    EXPECT_TRUE(ResearchHelper::isTraitResearchUnlocked(TraitResearchType::Hero, 4));
    EXPECT_FALSE(ResearchHelper::isTraitResearchUnlocked(TraitResearchType::Spell, 4));
    EXPECT_EQ(ResearchHelper::getPackageTypeFromSoulRitualType(SoulRitualType::Mage), PackageType::HeartBundle);
    EXPECT_EQ(ResearchHelper::getPackageTypeFromSoulRitualType(SoulRitualType::Divine), PackageType::AdFree);
    EXPECT_EQ(ResearchHelper::getSoulRitualPassName(SoulRitualType::King), "KingPass");
    EXPECT_EQ(SaveKeys::ritualChest("Mage", 3), "ResearchHelper_RitualChest_Mage_3");
    // A ritual's pass is the one-time product of its package.
    const ProductPackageAsset* pass = ProductPackageHelper::getPackageAsset(PackageType::SuperDeal);
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(ResearchHelper::isRitualPassPurchased(SoulRitualType::Dragon));
    IapHelper::setPurchasedOneTimeProduct(pass->pid());
    EXPECT_TRUE(ResearchHelper::isRitualPassPurchased(SoulRitualType::Dragon));
    EXPECT_FALSE(ResearchHelper::isRitualPassPurchased(SoulRitualType::King));
    ResearchAsset research;
    research.buffFormation = ring[3].buffFormation;
    // The effect text depends on the buff alone. The check after it rules out two empty strings
    // passing as equal.
    EXPECT_EQ(ResearchHelper::getStringResearchEffect(research), BuffHelper::getStringBuffEffect(ring[3].buffFormation, ""));
    EXPECT_FALSE(ResearchHelper::getStringResearchEffect(research).empty());
}

}  // namespace

namespace {
using namespace game;

class PatrolClaimTest : public datatest::DataTest {
protected:
    PatrolClaimTest() {
        HeroHelper::instance().init();
        HeroHelper::instance().lateInit();
    }
};

TEST_F(PatrolClaimTest, ClaimsRestartTheCollection) {
    // Called for its effect, not its result: it starts the collection, so the 2 hours below count
    // from here.
    PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval();
    advanceHours(2);
    EXPECT_FALSE(PatrolRewardHelper::claimFree().empty());
    // A free claim resets the collected time and removes the record, so the same hours are not
    // paid twice.
    EXPECT_EQ(PatrolRewardHelper::getSecondsCollectedReward(), 0);
    EXPECT_TRUE(PatrolRewardHelper::getPatrolRewardOverTimeData().empty());
    const int ads = TimedRewardLimits::getRewardSnapshot(TimedRewardId::PatrolRewardAds, false).availableCount;
    int gold = 0;
    for (const PackageItem& item : PatrolRewardHelper::claimAd())
        if (item.rewardType == RewardType::Gold) gold += item.amount;
    // The ad claim pays a full 12 hours, 664 x 6 = 3984 gold, even though the free claim has just
    // emptied the collection.
    EXPECT_EQ(gold, 3984);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::PatrolRewardAds, false).availableCount, ads - 1);
}

}  // namespace
