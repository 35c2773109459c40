#pragma once
// An on-screen stick: a round background area and a handle on it. A press inside the area takes the stick
// and puts the handle under the finger, dragging moves it, clamped to the area's radius; the release puts
// it back in the middle. direction() is the handle's offset over the radius, of length 0..1, and zero while
// that length is below deadZone. Offsets are in the background's own units, so the canvas scaling and any
// scale of the stick itself do not change what a drag across the area reports. One finger at a time.
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Joystick : public UiBehaviour,
                 public IPointerDownHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    // The area the handle moves in; this object's rectangle unless set.
    RectTransform* background() const;
    void setBackground(RectTransform* r) { background_ = r; }
    // Moved to show the offset; anchored at the background's centre.
    RectTransform* handle() const { return handle_.get(); }
    void setHandle(RectTransform* r);
    // The handle's reach as a share of the background's half size (the smaller side's).
    float handleRange() const { return handleRange_; }
    void setHandleRange(float v) { handleRange_ = v < 0 ? 0 : v; }
    float deadZone() const { return deadZone_; }
    void setDeadZone(float v) { deadZone_ = mathf::clamp01(v); }

    Vector2 direction() const { return direction_; }
    bool isHeld() const { return held_; }
    // In the background's units.
    float radius() const;

    void onPointerDown(PointerEventData& eventData) override;
    void onInitializePotentialDrag(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onPointerUp(PointerEventData& eventData) override;
    void onDisable() override;

private:
    void follow(const PointerEventData& eventData);
    void recentre();
    void show(Vector2 offset);

    Ref<RectTransform> background_, handle_;
    float handleRange_ = 1;
    float deadZone_ = 0;
    Vector2 direction_;
    bool held_ = false;
    int pointerId_ = 0;
};

}  // namespace engine
