#pragma once
// The counter of diamonds, which receives flying icons.
#include "src/data/resources/DiamondResource.h"
#include "src/ui/resources/UiResourceVisual.h"

namespace game {

class UiResourceDiamond : public UiResourceVisual<UiResourceDiamond> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceDiamond;
    // In the lobby a tap turns to the shop page, when that page is open to the player.
    void onClick() override;
    std::int64_t getDisplayedAmount() const override { return DiamondResource::value(); }
};

}  // namespace game
