#pragma once
// Runs onTouchDown on every pointer press on its object (not only the first, despite the name): the
// outside-touch closer of popups and the touch catcher of tutorial cards.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace game {

class TouchDownOneTime : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    std::function<void()> onTouchDown;
    engine::Ref<engine::Image> image;

    void setInteractable(bool isInteractable) {
        if (engine::Image* target = image.get()) target->setRaycastTarget(isInteractable);
    }
    void onPointerDown(engine::PointerEventData&) override {
        if (onTouchDown) onTouchDown();
    }
};

}  // namespace game
