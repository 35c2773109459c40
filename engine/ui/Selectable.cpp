/*
 * Turns pointer, selection and interactability changes into one visual state and tints a graphic
 * to match. The event handlers record flags; currentSelectionState ranks them, and
 * evaluateAndTransition stores the result in shown_ before doStateTransition displays it. Canvas
 * group changes reach no handler here, so refreshAll compares shown_ with the current state across
 * the enabled widgets. Enabling adds a widget to the UiWorld's list; disabling removes it and
 * clears its flags.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWorld.h"

namespace engine {

void Selectable::awake() {
    if (!targetGraphic_) targetGraphic_ = getComponent<Graphic>();
}

void Selectable::onEnable() {
    UiWorld::get().selectables().add(this);
    // onDisable cleared the flags, so a widget the event system still holds as selected takes its
    // selection back here, before its first state is shown.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        hasSelection_ = true;
    evaluateAndTransition(true);
}

void Selectable::onDisable() {
    if (UiWorld* ui = UiWorld::find()) ui->selectables().remove(this);
    instantClearState();
}

std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> list;
    if (UiWorld* ui = UiWorld::find()) ui->selectables().forEach([&](Selectable& s) { list.push_back(&s); });
    return list;
}

void Selectable::refreshAll() {
    UiWorld* ui = UiWorld::find();
    if (!ui) return;
    // A selectable's own changes show at once; only a group above it can change its state unseen, and
    // none can while no group, parent or object's life has changed.
    const UiWorld::GroupMark mark = ui->groupMark();
    if (mark == ui->selectablesWalkedAt) return;
    // The mark is stored before the walk, so a group change made by a transition during the walk
    // leaves a different mark and the next call walks again.
    ui->selectablesWalkedAt = mark;
    ui->selectables().forEach([](Selectable& s) {
        if (s.isActiveAndEnabled() && s.currentSelectionState() != s.shown_) s.evaluateAndTransition();
    });
}

void Selectable::setInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    // interactable_ is already false here, so a state evaluated while the selection is dropped
    // comes out Disabled, not Normal.
    if (!v) {
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->setSelectedGameObject(nullptr);
    }
    if (isActiveAndEnabled()) evaluateAndTransition();
}

bool Selectable::isInteractable() const {
    return interactable_ && CanvasGroup::effectOn(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }

void Selectable::setTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    if (isActiveAndEnabled()) evaluateAndTransition(true);
}

void Selectable::setColors(const ColorBlock& block) {
    colors_ = block;
    if (isActiveAndEnabled()) evaluateAndTransition();
}

// The order of the tests is the priority: a selected widget held down under the pointer is
// Pressed, and on release Selected, though the pointer is still over it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Runs the transition even when the state is unchanged, which is how setColors recolours a widget
// that stays Normal.
void Selectable::evaluateAndTransition(bool instant) {
    shown_ = currentSelectionState();
    doStateTransition(shown_, instant);
}

void Selectable::doStateTransition(SelectionState state, bool instant) {
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    Color c = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    g->crossFadeColor(c * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::instantClearState() {
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    shown_ = SelectionState::Normal;
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = targetGraphic_.get()) g->crossFadeColor(Color::white(), 0, true, true);
}

void Selectable::select() {
    if (EventSystem* es = EventSystem::current()) es->setSelectedGameObject(gameObject());
}

void Selectable::onPointerDown(PointerEventData&) {
    if (isInteractable()) select();
    // Recorded even when the widget is not interactable: it stays Disabled, but shows Pressed if
    // it becomes interactable while still held.
    pointerDown_ = true;
    evaluateAndTransition();
}

void Selectable::onPointerUp(PointerEventData&) {
    pointerDown_ = false;
    evaluateAndTransition();
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    evaluateAndTransition();
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    evaluateAndTransition();
}

void Selectable::onSelect() {
    hasSelection_ = true;
    evaluateAndTransition();
}

void Selectable::onDeselect() {
    hasSelection_ = false;
    evaluateAndTransition();
}

}  // namespace engine
