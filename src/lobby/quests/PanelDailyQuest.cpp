/*
 * Adds the star bar to the quest panel: it is redrawn after the rows, and its reward info is
 * hidden whenever action runs.
 */
#include "src/lobby/quests/PanelDailyQuest.h"

namespace game {

void PanelDailyQuest::init() {
    PanelQuest::init();
    engine::Ref<UiProgessionMilestoneQuest> bar = progessMilestone;
    std::function<void()> before = std::move(action);
    // Any action set earlier is kept and runs first. A second init would wrap this wrapper again.
    action = [bar, before] {
        if (before) before();
        if (UiProgessionMilestoneQuest* b = bar.get()) b->hideInfoRewardCurrentPickMilestone();
    };
    if (UiProgessionMilestoneQuest* b = progessMilestone.get()) b->updateUi();
}

void PanelDailyQuest::OnEvent(OnQuestClaimed e) {
    PanelQuest::OnEvent(e);
    if (UiProgessionMilestoneQuest* b = progessMilestone.get()) b->updateUi();
}

}  // namespace game
