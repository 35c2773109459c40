#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::registerToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return r == t || !r; });
}

bool ToggleGroup::anyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

void ToggleGroup::notifyToggleOn(Toggle* t, bool notify) {
    const std::vector<Ref<Toggle>> list = toggles_;
    for (const auto& r : list) {
        Toggle* other = r.get();
        if (!other || other == t || !other->isOn()) continue;
        other->isOn_ = false;
        other->showGraphic(false);
        if (notify) other->onValueChanged.invoke(false);
    }
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    allowSwitchOff_ = true;
    const std::vector<Ref<Toggle>> list = toggles_;
    for (const auto& r : list)
        if (Toggle* t = r.get()) t->set(false, notify);
    allowSwitchOff_ = old;
}

}  // namespace engine
