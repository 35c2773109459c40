#pragma once
// The daily quests with the star bar above them.
#include "engine/core/Ref.h"
#include "src/ui/resources/UiProgessionMilestoneQuest.h"
#include "src/lobby/quests/PanelQuest.h"

namespace game {

class PanelDailyQuest : public PanelQuest {
public:
    engine::Ref<UiProgessionMilestoneQuest> progessMilestone;

    void init() override;
    void OnEvent(OnQuestClaimed e) override;
    // Bound to a touch on the panel's area.
    void onPointerDown() {
        if (action) action();
    }
};

}  // namespace game
