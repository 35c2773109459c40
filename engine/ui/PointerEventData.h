#pragma once
// What the event system knows about one pointer, handed to every pointer handler.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;

// The topmost target under a screen point: a UI graphic, or else a world hit area.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;      // set for UI hits
    Ref<Canvas> canvas;        // set for UI hits
    bool isUi = false;
    int sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;     // in the hit's world space (its canvas's, or the main camera's)
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;        // screen pixels
    Vector2 delta;           // since the pointer's last event, in screen pixels
    Vector2 pressPosition;
    float clickTime = 0;     // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the handler that took the press
    Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the handler that takes the drag
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and its parents

    bool used() const { return used_; }
    void use() { used_ = true; }
    void reset() { used_ = false; }
    bool isPointerMoving() const { return delta.sqrMagnitude() > 0; }

private:
    bool used_ = false;
};

}  // namespace engine
