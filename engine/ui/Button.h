#pragma once
// A selectable that raises onClick when clicked while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void onPointerClick(PointerEventData& eventData) override;
    // As a click would, if active and interactable.
    void press();
};

}  // namespace engine
