#pragma once
// A star milestone node of the daily quest bar.
#include "src/data/quests/QuestHelper.h"

namespace game {

class UiProgessionMilestoneQuest;

class ILvMilestoneReward {
public:
    virtual ~ILvMilestoneReward() = default;
    virtual void setData(UiProgessionMilestoneQuest* owner, const QuestMilestoneReward& milestone) = 0;
    virtual void hideInfoReward() {}
};

}  // namespace game
