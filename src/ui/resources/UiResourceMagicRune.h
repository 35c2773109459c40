/*
 * Holds no amount of its own: getDisplayedAmount asks MagicRuneResource at each call, so a redraw
 * after a change shows the new value.
 */
#pragma once
// The counter of magic runes.
#include "src/data/resources/MagicRuneResource.h"
#include "src/ui/resources/UiResource.h"

namespace game {

class UiResourceMagicRune : public UiResource<UiResourceMagicRune> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceMagicRune;
    std::int64_t getDisplayedAmount() const override { return MagicRuneResource::value(); }
};

}  // namespace game
