/*
 * Runs quests as countdowns held by TimedRewardLimits: steps bring the available count down to 1,
 * and claiming takes the last unit. lateInit has to register the quests before their steps can be
 * counted. Stars and claimed milestones live apart from the countdowns in PlayerPrefs, the
 * milestones as one bit mask per day or week.
 */
#include "src/data/quests/QuestHelper.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/stages/PlayMode.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {
namespace {
using engine::PlayerPrefs;

int availableCount(TimedRewardId id) { return TimedRewardLimits::getRewardSnapshot(id, false).availableCount; }
}  // namespace

const std::vector<QuestMilestoneReward>& QuestHelper::listMilestone() {
    using R = RewardType;
    // Thresholds rise by 20 stars, and the battle pass XP is a tenth of the threshold (20 gives 2,
    // 100 gives 10). The other reward alternates between diamonds and gold.
    static const std::vector<QuestMilestoneReward> table{
        {20, {{R::Diamond, 20, 0}, {R::BattlePassXp, 2, 0}}},  {40, {{R::Gold, 500, 0}, {R::BattlePassXp, 4, 0}}},
        {60, {{R::Diamond, 50, 0}, {R::BattlePassXp, 6, 0}}},  {80, {{R::Gold, 1000, 0}, {R::BattlePassXp, 8, 0}}},
        {100, {{R::Diamond, 100, 0}, {R::BattlePassXp, 10, 0}}}};
    return table;
}

void QuestHelper::lateInit() {
    std::vector<TimedRewardInfo> infos;
    for (const QuestAsset& quest : PersistenceAsset::instance().listQuest) infos.push_back(quest.timedInfo);
    TimedRewardLimits::lateInit(infos);
    // Comes after the registration above, because the login is itself counted as a quest step.
    countStepForQuest(TimedRewardId::QdLogin, 1);
}

void QuestHelper::countStepForQuest(TimedRewardId id, int steps) {
    const int available = availableCount(id);
    // The last unit is kept back for the claim. With 5 available, 10 steps become min(10, 4) = 4
    // and leave 1; at 1 or 0 nothing is counted.
    if (available > 1 && steps > 0) TimedRewardLimits::countToNextReward(id, std::min(steps, available - 1));
    CheckNotificationEvent::trigger();
}

void QuestHelper::setCompletedStepsForQuest(TimedRewardId id, int steps) {
    const TimedRewardInfo* info = TimedRewardLimits::getRewardInfo(id);
    if (!info) {
        engine::Debug::logError("QuestHelper: " + std::string(timedRewardIdName(id)) + " is not a registered quest");
        return;
    }
    TimedRewardLimits::countToNextReward(id, std::clamp(steps, 0, info->stepLimit - 1));
}

TimedRewardSnapshot QuestHelper::getRewardSnapshot(TimedRewardId id) { return TimedRewardLimits::getRewardSnapshot(id, false); }

std::optional<TimedRewardSnapshot> QuestHelper::setQuestRewardClaimed(TimedRewardId id) {
    // Above 1, steps are still missing; at 0 the reward has been taken, so a second claim in the
    // same period is turned down here.
    if (availableCount(id) != 1) {
        engine::Debug::log("QuestHelper: " + std::string(timedRewardIdName(id)) + " is not ready to claim");
        return std::nullopt;
    }
    return TimedRewardLimits::countToNextReward(id, 1);
}

int QuestHelper::getClaimedDailyQuestStar() { return PlayerPrefs::getInt(std::string(SaveKeys::kQuestDailyStars), 0); }

void QuestHelper::setClaimedDailyQuestStar(int value) {
    // Replaces the total, so a caller adding stars has to read the old value first.
    PlayerPrefs::setInt(std::string(SaveKeys::kQuestDailyStars), value);
    PrefsArrayStore::Save();
}

std::string QuestHelper::milestoneKey(TimedCycle timedCycle) {
    const bool daily = timedCycle == TimedCycle::Daily;
    // The date or week number is part of the key, so a new period starts from a key with no value,
    // which reads as 0: no milestone claimed, without any reset.
    return std::string(SaveKeys::kQuestMilestoneMask) + (daily ? "Daily" : "Weekly") +
           std::to_string(daily ? DateTimeHelper::getNowDateInt() : DateTimeHelper::getNowWeekInt());
}

bool QuestHelper::isClaimedMilestone(TimedCycle timedCycle, int index) {
    if (index < 0 || index > 30) return false;
    // Each milestone owns one bit. A mask of 5 (binary 101) means 0 and 2 are claimed; for index
    // 1, 5 >> 1 is 2, whose lowest bit is 0.
    return (PlayerPrefs::getInt(milestoneKey(timedCycle), 0) >> index) & 1;
}

void QuestHelper::setClaimedMilestone(TimedCycle timedCycle, int index) {
    // Bit 31 and beyond do not fit the stored int.
    if (index < 0 || index > 30) {
        engine::Debug::logError("QuestHelper: milestone " + std::to_string(index) + " is outside the mask; refused");
        return;
    }
    // Built once, so the read and the write use the same key even if midnight falls between them.
    const std::string key = milestoneKey(timedCycle);
    // The OR keeps earlier claims: mask 1 with index 2 becomes 1 | 4 = 5. Claiming the same index
    // again changes nothing.
    PlayerPrefs::setInt(key, PlayerPrefs::getInt(key, 0) | (1 << index));
    PrefsArrayStore::Save();
}

void QuestHelper::onEnterGame(int stageId) { static_cast<void>(playModeOfStage(stageId)); }

void QuestHelper::onGameWin(int stageId) { static_cast<void>(playModeOfStage(stageId)); }

}  // namespace game
