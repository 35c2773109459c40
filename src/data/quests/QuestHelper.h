#pragma once
// Daily and weekly quests, the daily stars and the star milestones. A quest is a timed reward whose
// available count A encodes its state: A > 1 in progress (stepLimit - A steps done), A = 1 ready to claim,
// A = 0 claimed; the registry refills A when the day or week changes.
#include <optional>
#include <vector>

#include "src/data/design/RewardRecords.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/resources/HelperSingleton.h"
#include "src/data/timed/TimedRewardInfo.h"

namespace game {

struct QuestMilestoneReward {
    int star = 0;
    std::vector<PackageItem> listReward;
};

class QuestHelper : public HelperSingleton<QuestHelper>, public IHelperInit {
public:
    static const std::vector<QuestMilestoneReward>& listMilestone();

    void init() override {}
    // Adds the quests of the design data to the timed-reward registry, then counts the day's login.
    void lateInit() override;

    // Never past the ready state; raises CheckNotificationEvent in every case.
    static void countStepForQuest(TimedRewardId id, int steps);
    static void setCompletedStepsForQuest(TimedRewardId id, int steps);
    static TimedRewardSnapshot getRewardSnapshot(TimedRewardId id);
    static bool isReadyClaim(const TimedRewardSnapshot& snapshot) { return snapshot.availableCount == 1; }
    static bool isClaimed(const TimedRewardSnapshot& snapshot) { return snapshot.availableCount == 0; }
    // Only a quest ready to claim; otherwise logged, and nothing returned.
    static std::optional<TimedRewardSnapshot> setQuestRewardClaimed(TimedRewardId id);

    static int getClaimedDailyQuestStar();
    static void setClaimedDailyQuestStar(int value);
    static void resetClaimedDailyQuestStar() { setClaimedDailyQuestStar(0); }
    static bool isClaimedMilestone(TimedCycle timedCycle, int index);
    static void setClaimedMilestone(TimedCycle timedCycle, int index);
    static std::string milestoneKey(TimedCycle timedCycle);

    static void onEnterGame(int stageId);
    static void onGameWin(int stageId);
};

}  // namespace game
