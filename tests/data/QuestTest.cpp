// Quests, milestones and achievements over the calendar, with a set clock.
#include <gtest/gtest.h>

#include "src/data/design/PersistenceAsset.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "tests/data/DataFixture.h"

namespace {
using namespace game;

class QuestTest : public datatest::DataTest {
protected:
    QuestTest() {
        QuestHelper::instance().init();
        QuestHelper::instance().lateInit();
    }
    // The count runs downwards: a quest of three steps starts at 4, each step takes one off, 1
    // means ready to claim, and the claim uses up that last one.
    static int available(TimedRewardId id) { return QuestHelper::getRewardSnapshot(id).availableCount; }
    // The limit is one more than the steps asked, because the claim takes a count as well. The id
    // must have reward info, since the pointer is used unchecked.
    static int stepLimit(TimedRewardId id) { return TimedRewardLimits::getRewardInfo(id)->stepLimit; }
};

TEST_F(QuestTest, TheLoginQuestIsReadyAfterStartUp) {
    ASSERT_NE(TimedRewardLimits::getRewardInfo(TimedRewardId::QdLogin), nullptr);
    EXPECT_TRUE(QuestHelper::isReadyClaim(QuestHelper::getRewardSnapshot(TimedRewardId::QdLogin)));
}

TEST_F(QuestTest, StepsStopAtTheReadyStateAndClaimsNeedIt) {
    const TimedRewardId id = TimedRewardId::QdWatchAds;  // three steps asked: stepLimit 4
    ASSERT_EQ(stepLimit(id), 4);
    datatest::EventCounter<CheckNotificationEvent> notices;
    EXPECT_FALSE(QuestHelper::setQuestRewardClaimed(id).has_value());
    // A refused claim must not use up a count.
    EXPECT_EQ(available(id), 4);
    QuestHelper::countStepForQuest(id, 10);
    // Ten steps on a quest of three stop at 1. Steps alone can never use the count that belongs to
    // the claim.
    EXPECT_EQ(available(id), 1);
    QuestHelper::countStepForQuest(id, 1);
    EXPECT_EQ(available(id), 1);
    EXPECT_EQ(notices.count, 2);
    auto claimed = QuestHelper::setQuestRewardClaimed(id);
    ASSERT_TRUE(claimed.has_value());
    EXPECT_TRUE(QuestHelper::isClaimed(*claimed));
    // The claim used the last count, so a second one in the same period gets nothing.
    EXPECT_FALSE(QuestHelper::setQuestRewardClaimed(id).has_value());
}

TEST_F(QuestTest, CompletedStepsAreClampedBelowTheClaim) {
    const TimedRewardId id = TimedRewardId::QdDefeatEnemies;
    QuestHelper::setCompletedStepsForQuest(id, 999);
    // Even 999 completed steps leave the quest ready but not claimed.
    EXPECT_EQ(available(id), 1);
}

// The calendar: a daily quest refills at midnight, a weekly one on Monday; milestone masks follow the period.
TEST_F(QuestTest, QuestsAndMilestonesRollOverWithTheCalendar) {
    struct Step {
        int day;  // June 2026; the 1st is a Monday
        bool dailyMilestone;
        bool weeklyMilestone;
        int dailyAvailable;
    };
    QuestHelper::countStepForQuest(TimedRewardId::QdWatchAds, 3);
    QuestHelper::setClaimedMilestone(TimedCycle::Daily, 3);
    QuestHelper::setClaimedMilestone(TimedCycle::Weekly, 1);
    // The rows must run forward in time. On the 2nd the daily mark is gone and the ad quest is
    // back from 1 to 4; Sunday the 7th still belongs to the first week; Monday the 8th clears the
    // weekly mark.
    const Step steps[] = {{1, true, true, 1}, {2, false, true, 4}, {7, false, true, 4}, {8, false, false, 4}};
    for (const Step& s : steps) {
        setNow(2026, 6, s.day, 12);
        EXPECT_EQ(QuestHelper::isClaimedMilestone(TimedCycle::Daily, 3), s.dailyMilestone) << s.day;
        EXPECT_EQ(QuestHelper::isClaimedMilestone(TimedCycle::Weekly, 1), s.weeklyMilestone) << s.day;
        // Milestone 3 of the week was not claimed, and neither the mark for 1 nor the daily mark
        // for 3 may show up as it.
        EXPECT_FALSE(QuestHelper::isClaimedMilestone(TimedCycle::Weekly, 3)) << s.day;
        EXPECT_EQ(available(TimedRewardId::QdWatchAds), s.dailyAvailable) << s.day;
    }
    // The key carries the date of the period, here the 8th, where the last row left the clock. A
    // new day thus reads a fresh key and finds nothing claimed.
    EXPECT_EQ(QuestHelper::milestoneKey(TimedCycle::Daily), "QuestHelper_MilestoneDaily20260608");
}

TEST_F(QuestTest, MilestoneTableAndStars) {
    const auto& table = QuestHelper::listMilestone();
    ASSERT_EQ(table.size(), 5u);
    const int stars[] = {20, 40, 60, 80, 100};
    const int xp[] = {2, 4, 6, 8, 10};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(table[i].star, stars[i]);
        // The second reward is battle pass experience, one tenth of the stars needed.
        EXPECT_EQ(table[i].listReward[1], PackageItem(RewardType::BattlePassXp, xp[i], 0));
    }
    EXPECT_EQ(table[4].listReward[0], PackageItem(RewardType::Diamond, 100, 0));
    QuestHelper::setClaimedDailyQuestStar(35);
    EXPECT_EQ(engine::PlayerPrefs::getInt("QuestHelper_ClaimedDailyQuestStar"), 35);
    QuestHelper::resetClaimedDailyQuestStar();
    EXPECT_EQ(QuestHelper::getClaimedDailyQuestStar(), 0);
}

TEST_F(QuestTest, AchievementRequirementsGrowWithClaims) {
    AchievementAsset asset;
    asset.achievementType = AchievementType::KillBoss;
    asset.maxLevel = 4;
    // Starts at 10 and grows by 5 for every two claimed levels, counted from level 0: levels 0 and
    // 1 need 10, 2 and 3 need 15, and 4 needs 20.
    asset.requireValue = ValueIncrement(10, false, 5, 2);
    const float required[] = {10, 10, 15, 15, 20};
    for (int level = 0; level <= 4; ++level) {
        EXPECT_FLOAT_EQ(AchievementHelper::getValueRequired(asset), required[level]) << level;
        EXPECT_EQ(AchievementHelper::isReachedMaxLevel(asset), level >= 4);
        AchievementHelper::increasingLevel(asset.achievementType, 1);
    }
    AchievementHelper::increasingValue(AchievementType::KillBoss, 12.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::getFloat("AchievementHelper_Value_KillBoss"), 12.5f);
    // The loop raises the level after its checks, also in the fifth round, so it ends at 5.
    EXPECT_EQ(engine::PlayerPrefs::getInt("AchievementHelper_Level_KillBoss"), 5);
    // Raised so that the maximum level is not what blocks the claim. Level 5 needs 10 + 2 * 5 =
    // 20, and 12.5 has been reached.
    asset.maxLevel = 10;
    EXPECT_FALSE(AchievementHelper::isReadyClaim(asset));
}

}  // namespace
