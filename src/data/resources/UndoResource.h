#pragma once
// Undo charges: only read by their counter; not in the start-up list, so it stays 0.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class UndoResource : public ResourceHelper<UndoResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.Undo"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kUndo); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceUndo); }
};

}  // namespace game
