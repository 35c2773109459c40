/*
 * Describes magic runes to ResourceHelper, which holds the balance logic.
 */
#pragma once
// Magic runes.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

// Passing the class itself as the template argument gives runes a base class type shared with no
// other resource.
class MagicRuneResource : public ResourceHelper<MagicRuneResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.MagicRune"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kMagicRune); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceMagicRune); }
};

}  // namespace game
