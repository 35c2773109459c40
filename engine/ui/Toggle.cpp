/*
 * Holds an on/off state, shows it by fading a graphic and keeps it in step with an optional group.
 * Clicks and both setters end in set, which settles the state with the group first, then fades the
 * graphic and raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Graphic* Toggle::graphic() const { return graphic_.get(); }
ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    showGraphic(true);
}

void Toggle::setGroup(ToggleGroup* group) {
    // The old group is left before the pointer changes, as afterwards it could no longer be
    // reached from here.
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->registerToggle(this);
        if (isOn_) group->notifyToggleOn(this, true);
    }
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) g->registerToggle(this);
    showGraphic(true);
}

void Toggle::onDisable() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
    Selectable::onDisable();
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The flag is already off here, so anyTogglesOn counts only the others. If none is on and
        // the group forbids that, this toggle goes back on.
        if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->notifyToggleOn(this, notify);
        }
    }
    showGraphic(false);
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::showGraphic(bool instant) {
    if (Graphic* g = graphic_.get()) g->crossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::onPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

}  // namespace engine
