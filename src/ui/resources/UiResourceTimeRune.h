/*
 * Leaves the amount with TimeRuneResource and reads it there at each getDisplayedAmount call, so
 * nothing here needs updating.
 */
#pragma once
// The counter of time runes.
#include "src/data/resources/TimeRuneResource.h"
#include "src/ui/resources/UiResource.h"

namespace game {

class UiResourceTimeRune : public UiResource<UiResourceTimeRune> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceTimeRune;
    std::int64_t getDisplayedAmount() const override { return TimeRuneResource::value(); }
};

}  // namespace game
