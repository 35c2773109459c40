// Daily quests, the star milestones, achievements and stage chests through their windows, on a set clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/TextTable.h"
#include "engine/time/Clock.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/lobby/entrances/MetaQuest.h"
#include "src/lobby/quests/MilestoneRewardCell.h"
#include "src/lobby/quests/PopupAchievement.h"
#include "src/lobby/quests/PopupQuest.h"
#include "src/lobby/quests/PopupStageAchievement.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/core/utils/CommonUtils.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

using engine::DateTime;
using Id = TimedRewardId;

class DailyQuestsTest : public testing::HeroScreensFixture {
protected:
    // The count runs downwards: it starts at the step limit, drops by one a step, stops at 1 when
    // the quest is ready to claim and reaches 0 with the claim.
    static int available(Id id) { return QuestHelper::getRewardSnapshot(id).availableCount; }
    // Returns a reference into the design data list, not a copy. An id missing from that list
    // throws, which fails the test with a message instead of handing back a dangling reference.
    static const QuestAsset& quest(Id id) {
        for (const QuestAsset& asset : PersistenceAsset::instance().listQuest)
            if (asset.timedInfo.rewardId == id) return asset;
        throw std::runtime_error("no quest");
    }
    // Two frames pass before the window is read. The result is null when the window did not open
    // or is of another type.
    PopupQuest* openQuests() {
        auto* popup = dynamic_cast<PopupQuest*>(global->showPopupQuest());
        step(2);
        return popup;
    }
    // Gives the ids in the order the rows stand under their parent, which sorting changes while
    // listItemQuest may keep its own order. Rows at sibling indexes 2, 0, 1 come back as the
    // second, the third, then the first.
    static std::vector<Id> rowOrder(const PanelQuest& panel) {
        std::vector<std::pair<int, Id>> rows;
        for (const auto& ref : panel.listItemQuest)
            rows.emplace_back(ref->gameObject()->transform()->siblingIndex(), ref->questAsset->timedInfo.rewardId);
        // Pairs compare by their first member, so the sibling index decides the order.
        std::sort(rows.begin(), rows.end());
        std::vector<Id> out;
        for (const auto& row : rows) out.push_back(row.second);
        return out;
    }
    // Closes reward windows until the lookup finds none or an inactive one. The half second after
    // each close gives the window time to go before the next lookup; without it the same window
    // could be found again.
    void closeRewardWindows() {
        for (engine::GameObject* go = find("PopupListPackageReward"); go && go->activeInHierarchy(); go = find("PopupListPackageReward")) {
            go->getComponent<Popup>()->Close();
            stepSeconds(0.5);
        }
    }
};

// One quest through two days: counting never claims, a claim needs the ready state, the next day starts afresh.
TEST_F(DailyQuestsTest, AQuestCountsClaimsOnceAndTurnsOverAtMidnight) {
    const QuestAsset& ads = quest(Id::QdWatchAds);
    const int limit = ads.timedInfo.stepLimit;
    // The rows build on one another: the state left by one is the start of the next, so they
    // cannot be reordered. With a step limit of 5 the available column reads 5, 4, 1, 0, 0, 0, 5.
    struct Case {
        const char* what;
        int hour;  // of 2026-06-01, or 24 + h for the next day
        int count;
        bool claim;
        int available;
        int stars;
    } cases[] = {
        {"fresh", 10, 0, false, limit, 0},
        {"one step", 11, 1, false, limit - 1, 0},
        {"ten steps stop at ready", 12, 10, false, 1, 0},
        {"claimed", 13, 0, true, 0, ads.dailyQuestStarValue},
        {"a second claim adds nothing", 14, 0, true, 0, ads.dailyQuestStarValue},
        {"counting after the claim changes nothing", 23, 5, false, 0, ads.dailyQuestStarValue},
        {"the next day", 24 + 0, 0, false, limit, 0},
    };
    PopupQuest* popup = openQuests();
    ASSERT_NE(popup, nullptr);
    PanelDailyQuest* panel = popup->panelDaily.get();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock moves before the steps are counted, so they fall on the row's own day. Hour 24
        // rolls over to one minute past midnight on 2 June, while the window opened at the start
        // stays open.
        engine::Clock::setNow(DateTime(2026, 6, 1).addHours(c.hour).addMinutes(1));
        if (c.count > 0) QuestHelper::countStepForQuest(Id::QdWatchAds, c.count);
        // Raised by hand in each pass, after the clock and the count have changed behind the open
        // window, so that the row read next reflects both.
        EventManager::TriggerEvent(OnQuestClaimed{});
        ItemQuest* row = panel->itemOf(Id::QdWatchAds);
        ASSERT_NE(row, nullptr);
        // Claims through the row's own button handler, also in the case where the quest is already
        // claimed and the tap must change nothing.
        if (c.claim) row->onClickButtonClaim();
        EXPECT_EQ(available(Id::QdWatchAds), c.available);
        // Ready means exactly 1 left: more than 1 still needs steps, and 0 is already claimed.
        EXPECT_EQ(row->isReadyClaim, c.available == 1);
        EXPECT_EQ(row->buttonClaim->interactable(), c.available == 1);
        EXPECT_EQ(QuestHelper::getClaimedDailyQuestStar(), c.stars);
    }
}

TEST_F(DailyQuestsTest, ReadyRowsRiseAndClaimedRowsSink) {
    // In data order QdWatchAds comes before QdEnhanceHero; the last ready one ends on top.
    QuestHelper::countStepForQuest(Id::QdWatchAds, 10);
    // The counts here are far larger than needed; counting stops at the ready state, so the
    // surplus has no effect.
    QuestHelper::countStepForQuest(Id::QdEnhanceHero, 10);
    QuestHelper::countStepForQuest(Id::QdCollectCoin, 100000);
    // A claim succeeds only from the ready state, which is why the steps are counted first.
    ASSERT_TRUE(QuestHelper::setQuestRewardClaimed(Id::QdCollectCoin));
    PopupQuest* popup = openQuests();
    const std::vector<Id> order = rowOrder(*popup->panelDaily.get());
    // Guards the fixed indexes used below.
    ASSERT_GE(order.size(), 3u);
    // The day's login is ready too, first in data order.
    EXPECT_EQ(order[0], Id::QdEnhanceHero);
    // Ready rows are lifted to the top one after another in data order, which reverses them:
    // login, QdWatchAds, QdEnhanceHero are shown as QdEnhanceHero, QdWatchAds, login.
    EXPECT_EQ(order[1], Id::QdWatchAds);
    EXPECT_EQ(order[2], Id::QdLogin);
    EXPECT_EQ(order.back(), Id::QdCollectCoin);
    // The three ready rows are the ones checked above; the claimed one is counted apart and not
    // among them.
    EXPECT_EQ(popup->panelDaily->readyClaimCount, 3);
    EXPECT_EQ(popup->panelDaily->claimedCount, 1);
}

TEST_F(DailyQuestsTest, MilestonesOpenByStarsOncePerDay) {
    PopupQuest* popup = openQuests();
    UiProgessionMilestoneQuest* bar = popup->panelDaily->progessMilestone.get();
    // The loops and index lookups below rely on exactly five milestones.
    ASSERT_EQ(bar->listMilestone.size(), 5u);
    auto cell = [bar](int i) { return dynamic_cast<MilestoneRewardCell*>(bar->listMilestone[static_cast<std::size_t>(i)]); };

    // 40 stars with milestone 0 claimed: only milestone 1 offers its claim.
    QuestHelper::setClaimedDailyQuestStar(40);
    QuestHelper::setClaimedMilestone(TimedCycle::Daily, 0);
    // The stars and the mark were set through the helper, so the bar has to be told to read them
    // again.
    bar->updateUi();
    // Milestone 0 is reached but claimed, milestone 1 is reached and open, and the last three need
    // more than 40 stars.
    const bool expectedButtons[] = {false, true, false, false, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cell(i)->buttonClaim->activeSelf(), expectedButtons[i]) << "milestone " << i;

    // Two taps before the reward window closes grant once.
    const int gold = GoldResource::value();
    cell(1)->onClick();
    cell(1)->onClick();
    // Milestone 1 gives 500 gold, so a second grant would show as 1000.
    EXPECT_EQ(GoldResource::value(), gold + 500);
    EXPECT_TRUE(QuestHelper::isClaimedMilestone(TimedCycle::Daily, 1));
    // The reward window of the first day is closed before the clock moves on.
    closeRewardWindows();

    // A new day: no stars, no marks; a reached milestone is claimable again.
    engine::Clock::setNow(DateTime(2026, 6, 2, 9, 0, 0));
    // Nothing resets the stars or the marks by hand: reading them on the new day is what has to
    // give the empty state.
    bar->updateUi();
    EXPECT_EQ(QuestHelper::getClaimedDailyQuestStar(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(cell(i)->isClaimed) << "milestone " << i;
    // 25 stars lie between the first milestone at 20 and the second, which needs more than 25 and
    // at most 40.
    QuestHelper::setClaimedDailyQuestStar(25);
    bar->updateUi();
    EXPECT_TRUE(cell(0)->isReadyClaim);
    EXPECT_FALSE(cell(1)->isReadyClaim);
}

TEST_F(DailyQuestsTest, TheQuestBadgeCountsReadyQuestsAndReachedMilestones) {
    // The day's login is ready from the start and would add 1 to the badge, so it is claimed first
    // to begin from 0.
    ASSERT_TRUE(QuestHelper::setQuestRewardClaimed(Id::QdLogin));
    EXPECT_EQ(MetaQuest::countReady(), 0);
    QuestHelper::countStepForQuest(Id::QdWatchAds, 10);
    QuestHelper::countStepForQuest(Id::QdEnhanceHero, 10);
    // Exactly the 20 stars of the first milestone, which checks that its limit is inclusive.
    QuestHelper::setClaimedDailyQuestStar(20);
    EXPECT_EQ(MetaQuest::countReady(), 3) << "two quests and the milestone of 20 stars";
    QuestHelper::setClaimedMilestone(TimedCycle::Daily, 0);
    // Two of the three are now claimed, the milestone and QdWatchAds, which leaves QdEnhanceHero:
    // 3 - 2 = 1.
    ASSERT_TRUE(QuestHelper::setQuestRewardClaimed(Id::QdWatchAds));
    EXPECT_EQ(MetaQuest::countReady(), 1);
}

// Counted by the run's events, which had no counter before the design data listed them.
TEST_F(DailyQuestsTest, EveryQuestTheRunCountsHasACounter) {
    for (Id id : {Id::QdWatchAds, Id::QdBuyHeroMercenaryCamp, Id::QdSuccessRescue, Id::QdVisitVillage, Id::QdBuyMagicCardShop,
                  Id::QdTreasure, Id::QdEnhanceArtifact}) {
        SCOPED_TRACE(std::string(timedRewardIdName(id)));
        ASSERT_NE(TimedRewardLimits::getRewardInfo(id), nullptr);
        // The quests in this list must need more than one step. A count that starts at 1 is
        // already ready and stays at 1, so the drop expected below would not happen.
        const int before = available(id);
        QuestHelper::countStepForQuest(id, 1);
        EXPECT_EQ(available(id), before - 1);
    }
}

// Builds on the quest fixture to reuse its window helpers, above all closeRewardWindows between
// claims.
class AchievementsTest : public DailyQuestsTest {
protected:
    PopupAchievement* openAchievements() {
        auto* popup = dynamic_cast<PopupAchievement*>(global->showPopupAchievement());
        step(2);
        return popup;
    }
    // Finds a row by the type in its asset, so the result does not depend on how the rows are
    // sorted; null when the window has no such row.
    ILvAchievement* rowOf(PopupAchievement& popup, AchievementType type) {
        for (const auto& ref : popup.listItem)
            if (ref->achievementAsset->achievementType == type) return ref.get();
        return nullptr;
    }
};

TEST_F(AchievementsTest, TargetsRiseWithEachClaimUntilTheLastLevel) {
    const AchievementAsset* asset = PersistenceAsset::instance().getAchievement(AchievementType::EarnGold);
    ASSERT_NE(asset, nullptr);
    PopupAchievement* popup = openAchievements();
    ILvAchievement* row = rowOf(*popup, AchievementType::EarnGold);
    ASSERT_NE(row, nullptr);
    // Enough for every level at once: each claim takes one level, and the next target is read afresh.
    AchievementHelper::setCurrentValue(AchievementType::EarnGold, 1e9f);
    // The value was set behind the open window, so the event makes its rows read it again.
    EventManager::TriggerEvent(OnQuestClaimed{});
    for (int level = 0; level < asset->maxLevel; ++level) {
        SCOPED_TRACE(level);
        // The target grows in stairs, because level and interval are divided as integers before
        // the cast. With a base of 100, an increment of 50 and an interval of 2, levels 0 and 1
        // need 100 and levels 2 and 3 need 150. The max keeps an interval of 0 from dividing by
        // zero.
        const float target = asset->requireValue.value + asset->requireValue.incrementValue *
                                                             static_cast<float>(level / std::max(asset->requireValue.incrementInterval, 1));
        EXPECT_FLOAT_EQ(AchievementHelper::getValueRequired(*asset), target);
        // Holds at each level, because the value stays at 1e9 and lies above every target up to
        // the last.
        EXPECT_TRUE(row->isReadyClaim);
        row->onClickButtonClaim();
        row->onClickButtonClaim();  // a second tap while the reward window is up
        // Two taps were made, but the level may rise by one; the second has to be ignored although
        // the value would already pay for the next level.
        EXPECT_EQ(AchievementHelper::getLevel(AchievementType::EarnGold), level + 1);
        // The next pass claims again, so the window that holds back a second tap must be gone.
        closeRewardWindows();
    }
    // At the last level the row is done and no longer ready, even though the value still exceeds
    // the target.
    EXPECT_TRUE(row->isReachedMaxLevel);
    EXPECT_FALSE(row->isReadyClaim);
    EXPECT_TRUE(row->markerDone->activeSelf());
    // Looks at the rows standing below this one: each must be finished too, or an unfinished row
    // would have been left under a finished one.
    for (const auto& other : popup->listItem) {
        if (other->gameObject()->transform()->siblingIndex() > row->gameObject()->transform()->siblingIndex()) {
            EXPECT_TRUE(other->isReachedMaxLevel) << "finished rows sink below the others";
        }
    }
    // No reward window is up now, so what stops this claim is the level itself.
    row->onClickButtonClaim();
    EXPECT_EQ(AchievementHelper::getLevel(AchievementType::EarnGold), asset->maxLevel);
}

// A title reads as words, not as the id inside its key ("quest.QdLogin.title"), and a description carries
// its target; a target of one reads in the singular ("Start the game once", never "1 times").
TEST_F(AchievementsTest, QuestAndAchievementTextsAreWordsWithTheirTargets) {
    // Cuts out what stands between the first and the last dot: in "quest.QdLogin.title" they are
    // at 5 and 13, so 7 characters from position 6 give "QdLogin".
    auto idOf = [](const std::string& key) { return key.substr(key.find('.') + 1, key.rfind('.') - key.find('.') - 1); };
    std::vector<std::string> keys;
    for (const QuestAsset& q : PersistenceAsset::instance().listQuest) keys.insert(keys.end(), {q.title, q.description});
    for (const AchievementAsset& a : PersistenceAsset::instance().listAchievement) keys.insert(keys.end(), {a.title, a.description});
    for (const std::string& key : keys) {
        const std::string& words = engine::Texts::get(key);
        EXPECT_FALSE(words.empty()) << key;
        EXPECT_NE(words, key) << key;
        // Catches a text that is not empty and differs from its key but still shows the raw id.
        EXPECT_EQ(words.find(idOf(key)), std::string::npos) << key;
    }

    PopupQuest* quests = openQuests();
    ASSERT_NE(quests, nullptr);
    ASSERT_FALSE(quests->panelDaily->listItemQuest.empty());
    // Checks one shown description against its target. A singular text may put the number in
    // words, so it is compared as a whole; in the other texts the target must appear as digits.
    auto carries = [](const std::string& description, const std::string& key, long long target) {
        // The check takes a lookup that gives back its own key as a sign that no singular text
        // exists, and then falls through to the digits.
        if (target == 1 && engine::Texts::get(key + ".one") != key + ".one") {
            EXPECT_EQ(description, CommonUtils::FormatString(engine::Texts::get(key + ".one"), target));
        } else {
            EXPECT_NE(description.find(std::to_string(target)), std::string::npos) << description;
        }
        // A brace left in the text means that a placeholder was not filled in.
        EXPECT_EQ(description.find('{'), std::string::npos) << description;
        // The character before the 1 must not be a digit, so "1 times" is caught while "21 times"
        // passes.
        EXPECT_FALSE(std::regex_search(description, std::regex("(^|[^0-9])1 times"))) << description;
    };
    int singles = 0;
    for (const auto& row : quests->panelDaily->listItemQuest) {
        carries(row->textDescription->text(), row->questAsset->description, row->questAsset->questValue());
        // Adds 1 for each quest with a target of one, since the comparison converts to 0 or 1.
        singles += row->questAsset->questValue() == 1;
    }
    // Without such a quest the singular branch would not be exercised by the daily rows and the
    // test would still pass.
    EXPECT_GT(singles, 0) << "some daily quest asks for one";
    PopupAchievement* achievements = openAchievements();
    ASSERT_NE(achievements, nullptr);
    ASSERT_FALSE(achievements->listItem.empty());
    for (const auto& row : achievements->listItem)
        carries(row->textDescription->text(), row->achievementAsset->description,
                static_cast<long long>(AchievementHelper::getValueRequired(*row->achievementAsset)));
}

TEST_F(AchievementsTest, WaveChestsOpenAtTheirWaveAndGrantOnce) {
    auto* popup = dynamic_cast<PopupStageAchievement*>(global->showPopupStageAchievement());
    step(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->listStageAchievement.empty());
    ILvStageAchievement* first = popup->listStageAchievement.front().get();
    EXPECT_EQ(first->stageIndex, 0);
    ILvStageAchievementReward* chest = first->listReward.front().get();
    // The wave comes from the design data, so the cases follow it. For a chest at wave 5 the
    // records are 0, 4 and 5, and it opens at 5 itself, not one wave later.
    const int wave = chest->waveId;
    struct Case {
        int record;
        TriState state;
    } cases[] = {{0, TriState::State1}, {wave - 1, TriState::State1}, {wave, TriState::State2}};
    for (const Case& c : cases) {
        // The record is written straight to the helper, so the chest has to be refreshed before
        // its state is read.
        StageHelper::setStageMaxPassedWave(0, c.record);
        chest->refresh();
        EXPECT_EQ(chest->state(), c.state) << "record " << c.record;
    }
    EXPECT_TRUE(PopupStageAchievement::hasClaimableChest());
    // An empty package would make the claim below prove nothing.
    const std::vector<PackageItem> rewards = chest->listPackageItem.listPackage;
    ASSERT_FALSE(rewards.empty());
    chest->onClickClaimReward();
    chest->onClickClaimReward();
    // The three states in turn: State1 before the wave is reached, State2 when the chest can be
    // claimed, State3 once it has been.
    EXPECT_EQ(chest->state(), TriState::State3);
    EXPECT_TRUE(StageHelper::isStageProgressionChestClaimed(0, wave));
    // The record stands exactly at the first chest's wave, so no other chest is open once this one
    // is taken.
    EXPECT_FALSE(PopupStageAchievement::hasClaimableChest());
    // A chest ahead of the record grants nothing, whatever its button shows.
    ILvStageAchievementReward* later = first->listReward.back().get();
    // Both currencies are noted, because the later chest must leave them unchanged as well as stay
    // unclaimed. The last chest has to be a different one from the first for this part to hold.
    const int diamonds = DiamondResource::value();
    const int gold = GoldResource::value();
    later->onClickClaimReward();
    EXPECT_FALSE(StageHelper::isStageProgressionChestClaimed(0, later->waveId));
    EXPECT_EQ(DiamondResource::value(), diamonds);
    EXPECT_EQ(GoldResource::value(), gold);
}

}  // namespace
}  // namespace game
