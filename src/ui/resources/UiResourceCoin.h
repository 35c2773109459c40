#pragma once
// The counter of gold coins, which receives flying icons.
#include "src/data/resources/GoldResource.h"
#include "src/ui/resources/UiResourceVisual.h"

namespace game {

class UiResourceCoin : public UiResourceVisual<UiResourceCoin> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceCoin;
    // In the lobby a tap turns to the shop page, when that page is open to the player.
    void onClick() override;
    std::int64_t getDisplayedAmount() const override { return GoldResource::value(); }
};

}  // namespace game
