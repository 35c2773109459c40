/*
 * Enforces one choice among the toggles registered with it: a toggle that comes on calls
 * notifyToggleOn, which switches off the others.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::registerToggle(Toggle* t) { toggles_.add(t); }

void ToggleGroup::unregisterToggle(Toggle* t) { toggles_.remove(t); }

bool ToggleGroup::anyTogglesOn() const {
    bool any = false;
    toggles_.forEach([&](Toggle& t) { any = any || t.isOn(); });
    return any;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    toggles_.forEach([&](Toggle& t) {
        if (t.isOn()) out.push_back(&t);
    });
    return out;
}

void ToggleGroup::notifyToggleOn(Toggle* t, bool notify) {
    toggles_.forEach([&](Toggle& other) {
        if (&other == t || !other.isOn()) return;
        // Written directly, without set and its questions to the group, so the fade and the event
        // follow here.
        other.isOn_ = false;
        other.showGraphic(false);
        if (notify) other.onValueChanged.invoke(false);
    });
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    // Otherwise set would turn the last toggle back on.
    allowSwitchOff_ = true;
    toggles_.forEach([&](Toggle& t) { t.set(false, notify); });
    allowSwitchOff_ = old;
}

}  // namespace engine
