#pragma once
// Magic runes.
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class MagicRuneResource : public ResourceHelper<MagicRuneResource> {
public:
    std::string getDisplayName() const override { return "Magic Rune"; }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kMagicRune); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceMagicRune); }
};

}  // namespace game
