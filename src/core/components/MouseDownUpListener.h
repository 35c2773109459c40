#pragma once
// Turns pointer presses on its object's collider into the events bound in the scene: onMouseDown when a
// press begins, onMouseUp when that press ends. Either list may be missing.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace game {

class MouseDownUpListener : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    std::optional<engine::UiEvent<>> onMouseDown;
    std::optional<engine::UiEvent<>> onMouseUp;

    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace game
