#pragma once
// The daily quest star bar: one node per star milestone and today's stars. Its first update of a local day
// resets the day's stars.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/ui/resources/ILvMilestoneReward.h"

namespace game {

class UiProgessionMilestoneQuest : public engine::Behaviour {
public:
    static constexpr std::string_view kStarPrefixKey = "quest.dailyStar.prefix";
    static constexpr std::string_view kStarSuffixKey = "quest.dailyStar.suffix";

    engine::Slider* sliderProgession = nullptr;
    std::vector<ILvMilestoneReward*> listMilestone;
    engine::Text* textDailyQuestStarValue = nullptr;
    int claimedStarCount = 0;

    ILvMilestoneReward* currentPickILvMilestone() const { return currentPick_; }
    void updateUi();
    void onClick(ILvMilestoneReward* milestone) {
        hideInfoRewardCurrentPickMilestone();
        currentPick_ = milestone;
    }
    void hideInfoRewardCurrentPickMilestone() {
        if (currentPick_) currentPick_->hideInfoReward();
    }

private:
    ILvMilestoneReward* currentPick_ = nullptr;
};

}  // namespace game
