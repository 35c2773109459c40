/*
 * Connects gold to ResourceHelper, whose static calls serve spenders such as
 * RelicHelper::upgradeLevel.
 */
#pragma once
// Gold coins of the lobby.
#include "engine/resources/TextTable.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class GoldResource : public ResourceHelper<GoldResource> {
public:
    std::string getDisplayName() const override { return engine::Texts::get("resource.Gold"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kGold); }
    // The counter for gold goes by the name of Coin, so a search for Gold misses it.
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceCoin); }
};

}  // namespace game
