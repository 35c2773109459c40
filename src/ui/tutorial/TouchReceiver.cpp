/*
 * Turns pointer events into press, drag and release calls for its listeners. A press sets the held
 * flag, each update reports the pointer's movement while it is set, and a release clears it.
 */
#include "src/ui/tutorial/TouchReceiver.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "src/core/device/UiWidthScaler.h"

namespace game {

void TouchReceiver::start() {
    if (!boxCollider2D) return;
    const engine::Vector2 size = boxCollider2D->size();
    const float scale = UiWidthScaler::WidthScaleAll();
    if (scale > 0) boxCollider2D->setSize({size.x, size.y / scale});
}

void TouchReceiver::onPointerDown(engine::PointerEventData& eventData) {
    // Restarts the drag baseline, so the first delta is measured from this press and not from an
    // earlier drag.
    lastDragPosition = eventData.position;
    held_ = true;
    down_.forEach([](const auto& f) {
        if (f) f();
    });
}

void TouchReceiver::update() {
    if (!held_) return;
    const engine::Vector2 now = engine::Input::mousePosition();
    const engine::Vector2 delta = now - lastDragPosition;
    // Listeners also hear a zero delta on frames where the pointer rests.
    drag_.forEach([delta](const auto& f) {
        if (f) f({delta.x, delta.y, 0});
    });
    lastDragPosition = now;
}

void TouchReceiver::onPointerUp(engine::PointerEventData&) {
    held_ = false;
    up_.forEach([](const auto& f) {
        if (f) f();
    });
}

}  // namespace game
