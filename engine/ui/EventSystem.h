#pragma once
// Routes pointer events to the UI, and to world hit areas when no UI target is under the pointer.
// Each frame (Input slot) it reads Input::pointerEvents(), in order, moves of one pointer within a frame
// taken together, and for each pointer:
//   press    raycast the topmost target; pointer-down goes to the nearest handler at or above it, which
//            becomes the pressed object (else the nearest click handler does); the nearest drag handler is
//            told a drag may follow.
//   move     once the pointer is pixelDragThreshold pixels from the press, the drag handler gets
//            begin-drag; if it is not the pressed object, the pressed object gets pointer-up and loses
//            the press, so a scroll view takes over a button's press. Drag events follow every move.
//   release  pointer-up to the pressed object; a click when the nearest click handler under the release
//            is the pressed object and no drag began; end-drag to the dragged object.
// Hits: canvases by sorting order, then sibling order (later on top); only enabled raycast-target
// graphics of active objects, not under a canvas group that blocks no raycasts, and inside every mask
// above them. Any such target swallows the press, so a full-screen image under a modal window blocks
// what lies behind it. The drag threshold is in screen pixels, not scaled by the display's density.
// Only finger 0 counts unless multi-touch is on. After the pointer events the selected object gets
// onUpdateSelected.
#include <map>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Input;

    // The running engine's event system, made on first use; nullptr when no engine runs.
    static EventSystem* current();

    void tick() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    int pixelDragThreshold() const { return dragThreshold_; }
    void setPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

    // Whether a pointer (any with -1) is over a UI target this frame; stays true through its release frame.
    bool isPointerOverGameObject(int pointerId = -1) const;
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* go);

    // The topmost target under a screen point: UI first, then world hit areas.
    RaycastResult raycast(Vector2 screenPosition) const;
    RaycastResult raycastUi(Vector2 screenPosition) const;
    RaycastResult raycastWorld(Vector2 screenPosition) const;

    // Routes one event as tick does.
    void processPointerEvent(const PointerEvent& event);
    // A pointer's state, while pressed and through its release frame.
    const PointerEventData* pointerData(int pointerId) const;

private:
    void press(PointerEventData& data, Vector2 position);
    void move(PointerEventData& data, Vector2 position);
    void release(PointerEventData& data, Vector2 position);
    void updateHover(PointerEventData& data, GameObject* target);
    void deselectIfSelectionChanged(GameObject* currentOver);

    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    int dragThreshold_ = 10;
    bool enabled_ = true;
};

}  // namespace engine
