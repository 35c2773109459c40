#pragma once
// An on-screen counter of one currency or ticket: shows the amount, shortened from a threshold up, and
// refreshes while it is enabled whenever its resource asks for CounterWidget T::kCounterWidget. Counters
// hold no amount of their own; every refresh reads the resource.
#include <cstdint>

#include "engine/ui/Text.h"
#include "src/core/registries/InstanceStack.h"
#include "src/data/DataEvents.h"
#include "src/data/format/NumberFormat.h"

namespace game {

template <class T>
class UiResource : public InstanceStack<T> {
public:
    engine::Text* textValue = nullptr;
    int shorteningThreshold = 1000;

    void refresh() override { displayValue(getDisplayedAmount()); }
    virtual void displayValue(std::int64_t value) {
        if (textValue) textValue->setText(display::NumberFormat::shortenAmountLong(value, display::NumberFormat::kEmptyAffix, shorteningThreshold));
    }
    // Bound to the counter's button; nothing unless the counter names an action.
    virtual void onClick() {}
    virtual std::int64_t getDisplayedAmount() const = 0;

    void onEnable() override {
        hearResource();
        InstanceStack<T>::onEnable();
    }

private:
    // One listener a world for each counter type, made when the first counter of the type shows.
    struct ResourceHook {
        ResourceHook() {
            DataEvents::listen<CounterWidget>([](const CounterWidget& widget) {
                if (widget == T::kCounterWidget) InstanceStack<T>::refreshAll();
            });
        }
    };
    static void hearResource() { GameServices::current().get<ResourceHook>(); }
};

}  // namespace game
