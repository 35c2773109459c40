/*
 * Connects diamonds to the common ResourceHelper logic by naming their text, save entry and
 * counter.
 */
#pragma once
// Diamonds, the premium currency.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class DiamondResource : public ResourceHelper<DiamondResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.Diamond"); }
    // Has to differ from the other resources' save names to keep the balances apart.
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kDiamond); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceDiamond); }
};

}  // namespace game
