/*
 * Maps one pointer to a handle offset and a direction. A press stores its pointer id, drags and
 * the release count only for that id, and follow() recomputes everything from the pointer's
 * position, so no error builds up between drags.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Joystick::background() const { return background_ ? background_.get() : rectTransform(); }

void Joystick::setHandle(RectTransform* r) {
    handle_ = r;
    show(held_ ? direction_ * radius() : Vector2{});
}

float Joystick::radius() const {
    RectTransform* area = background();
    if (!area) return 0;
    Rect r = area->rect();
    // A 200x120 area with a range of 0.5 gives 30.
    return std::min(r.width, r.height) * 0.5f * handleRange_;
}

void Joystick::onPointerDown(PointerEventData& e) {
    if (held_ || e.button != PointerEventData::InputButton::Left) return;
    held_ = true;
    pointerId_ = e.pointerId;
    follow(e);
}

// The handle follows the finger from the first pixel, not after the drag threshold.
void Joystick::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Joystick::onDrag(PointerEventData& e) {
    if (held_ && e.pointerId == pointerId_) follow(e);
}

void Joystick::onPointerUp(PointerEventData& e) {
    if (held_ && e.pointerId == pointerId_) recentre();
}

// Switched off while held, the stick must not keep steering.
void Joystick::onDisable() { recentre(); }

void Joystick::follow(const PointerEventData& e) {
    RectTransform* area = background();
    const float r = radius();
    auto local = area ? RectTransformUtility::screenPointToLocalPointInRectangle(area, e.position) : std::nullopt;
    // If the point cannot be mapped, the last direction stays; a zero radius must not reach the
    // division.
    if (!local || r <= 0) return;
    Vector2 offset = (*local - area->rect().center()) / r;
    const float length = offset.magnitude();
    // With a radius of 60 and the finger 90 to the right, 1.5 is cut to 1 and the handle stops at
    // 60.
    if (length > 1) offset = offset / length;
    // The handle still moves inside the dead zone. Past it the direction is not rescaled, so it
    // starts at the dead zone's length.
    direction_ = length < deadZone_ ? Vector2{} : offset;
    show(offset * r);
}

void Joystick::recentre() {
    held_ = false;
    direction_ = {};
    show({});
}

void Joystick::show(Vector2 offset) {
    if (RectTransform* h = handle_.get()) h->setAnchoredPosition(offset);
}

}  // namespace engine
