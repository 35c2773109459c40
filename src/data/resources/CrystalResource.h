#pragma once
// Crystals: only read by their counter; not in the start-up list, so it stays 0.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class CrystalResource : public ResourceHelper<CrystalResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.Crystal"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kCrystal); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceCrystal); }
};

}  // namespace game
