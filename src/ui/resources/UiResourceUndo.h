/*
 * Takes the amount from UndoResource at each getDisplayedAmount call; the class has no state of
 * its own to maintain.
 */
#pragma once
// The counter of undo tokens.
#include "src/data/resources/UndoResource.h"
#include "src/ui/resources/UiResource.h"

namespace game {

class UiResourceUndo : public UiResource<UiResourceUndo> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceUndo;
    std::int64_t getDisplayedAmount() const override { return UndoResource::value(); }
};

}  // namespace game
