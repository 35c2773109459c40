/*
 * Supplies the widget id and the amount, which each getDisplayedAmount call takes from
 * NextLevelResource, with no copy stored in the counter.
 */
#pragma once
// The counter of next-level tokens.
#include "src/data/resources/NextLevelResource.h"
#include "src/ui/resources/UiResource.h"

namespace game {

class UiResourceNextLevel : public UiResource<UiResourceNextLevel> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceNextLevel;
    std::int64_t getDisplayedAmount() const override { return NextLevelResource::value(); }
};

}  // namespace game
