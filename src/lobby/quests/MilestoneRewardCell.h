#pragma once
// One star milestone of the daily quest bar. Its claim re-reads today's mask first, so a second tap while
// the reward window is up grants nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/resources/ILvMilestoneReward.h"

namespace game {

class MilestoneRewardCell : public engine::Behaviour, public ILvMilestoneReward {
public:
    engine::Ref<engine::Text> textValueReward;
    engine::Ref<engine::Text> textMilestoneValue;
    engine::Ref<engine::Transform> iconContainer;
    engine::Ref<engine::GameObject> buttonClaim;
    engine::Ref<engine::GameObject> markerClaimed;
    UiProgessionMilestoneQuest* progression = nullptr;
    QuestMilestoneReward questMilestone;
    int index = 0;
    bool isClaimed = false;
    bool isReadyClaim = false;

    void setData(UiProgessionMilestoneQuest* owner, const QuestMilestoneReward& milestone) override;
    void refresh();
    void onClick();
};

}  // namespace game
