#pragma once
// The value of the next-level counter: only read by it; not in the start-up list, so it stays 0.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class NextLevelResource : public ResourceHelper<NextLevelResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.NextLevel"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kNextLevel); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceNextLevel); }
};

}  // namespace game
