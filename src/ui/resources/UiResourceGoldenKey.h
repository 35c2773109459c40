/*
 * Reads the amount from GoldenKeyResource at each getDisplayedAmount call, so the counter keeps no
 * copy of it that could go stale.
 */
#pragma once
// The counter of golden keys.
#include "src/data/resources/GoldenKeyResource.h"
#include "src/ui/resources/UiResource.h"

namespace game {

class UiResourceGoldenKey : public UiResource<UiResourceGoldenKey> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceGoldenKey;
    std::int64_t getDisplayedAmount() const override { return GoldenKeyResource::value(); }
};

}  // namespace game
