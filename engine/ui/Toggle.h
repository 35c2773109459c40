#pragma once
// An on/off selectable: a click flips isOn and raises onValueChanged; its graphic (a check mark) shows
// while on. In a ToggleGroup, turning one on turns the others off, and unless the group allows it the last
// one on cannot be turned off.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    Graphic* graphic() const;
    void setGraphic(Graphic* g);
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEventData& eventData) override;

    void onEnable() override;
    void onDisable() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic(bool instant);

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
