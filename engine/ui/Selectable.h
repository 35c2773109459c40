#pragma once
// The base of widgets the player presses. Its state is Disabled when it (or a canvas group above) is not
// interactable, else Pressed while held, Selected after a press, Highlighted while the pointer is over it,
// Normal otherwise. Each change calls doStateTransition(state, instant), which by default tints the target
// graphic with the colour block's colour x multiplier over fadeDuration (unscaled time). Subclasses extend
// it and instantClearState (called when the widget is switched off) to tint more.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    bool interactable() const { return interactable_; }
    void setInteractable(bool v);
    // Its own flag and every canvas group above.
    bool isInteractable() const;

    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& block);

    SelectionState currentSelectionState() const;
    // The state last shown.
    SelectionState shownState() const { return shown_; }
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }
    void select();

    void onPointerDown(PointerEventData& eventData) override;
    void onPointerUp(PointerEventData& eventData) override;
    void onPointerEnter(PointerEventData& eventData) override;
    void onPointerExit(PointerEventData& eventData) override;
    void onSelect() override;
    void onDeselect() override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // The running engine's enabled selectables, in the order they were enabled (a copy; empty while no
    // engine runs).
    static std::vector<Selectable*> allSelectables();
    // Shows the current state on every enabled selectable whose state changed (a canvas group, say).
    static void refreshAll();

protected:
    virtual void doStateTransition(SelectionState state, bool instant);
    virtual void instantClearState();
    void evaluateAndTransition(bool instant = false);

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerInside_ = false, pointerDown_ = false, hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
