/*
 * Connects red beans to ResourceHelper and, besides the name, save key and counter, overrides the
 * starting balance.
 */
#pragma once
// Red beans; a new player starts with 100.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class RedBeanResource : public ResourceHelper<RedBeanResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.RedBean"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kRedBean); }
    // A default, not a grant: it stands for a balance not saved yet.
    int getDefaultValue() const override { return 100; }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceRedBean); }
};

}  // namespace game
