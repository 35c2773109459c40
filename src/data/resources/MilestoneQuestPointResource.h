#pragma once
// Milestone quest points: neither read nor written; not in the start-up list, so it stays 0.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class MilestoneQuestPointResource : public ResourceHelper<MilestoneQuestPointResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.MilestoneQuestPoint"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kMilestoneQuestPoint); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceMilestoneQuest); }
};

}  // namespace game
