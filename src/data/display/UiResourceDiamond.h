#pragma once
// The counter of diamonds, which receives flying icons.
#include "src/data/resources/DiamondResource.h"
#include "src/data/display/UiResourceVisual.h"

namespace game {

class UiResourceDiamond : public UiResourceVisual<UiResourceDiamond> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceDiamond;
    std::int64_t getDisplayedAmount() const override { return DiamondResource::value(); }
};

}  // namespace game
