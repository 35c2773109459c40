/*
 * Plugs time runes into the shared counter store, which loads, changes and saves the count, by
 * supplying the names and the counter to redraw.
 */
#pragma once
// Time runes.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class TimeRuneResource : public ResourceHelper<TimeRuneResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.TimeRune"); }
    // Part of the save key: with another word, init would not find the stored count.
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kTimeRune); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceTimeRune); }
};

}  // namespace game
