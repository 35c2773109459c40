#pragma once
// The counter of the daily quest stars claimed, which receives flying icons.
#include "src/data/quests/QuestHelper.h"
#include "src/ui/resources/UiResourceVisual.h"

namespace game {

class UiResourceMilestoneQuest : public UiResourceVisual<UiResourceMilestoneQuest> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceMilestoneQuest;
    std::int64_t getDisplayedAmount() const override { return QuestHelper::getClaimedDailyQuestStar(); }
};

}  // namespace game
