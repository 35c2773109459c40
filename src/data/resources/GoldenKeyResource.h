/*
 * Describes golden keys to ResourceHelper through three overrides and leaves the starting amount
 * to the base class.
 */
#pragma once
// Golden keys.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class GoldenKeyResource : public ResourceHelper<GoldenKeyResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.GoldenKey"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kGoldenKey); }
    // Refreshes the golden key counter only; other resources' counters are not touched.
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceGoldenKey); }
};

}  // namespace game
