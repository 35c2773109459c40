#pragma once
// Between screen pixels and a rectangle's local space, through the canvas the rectangle is on (a UI
// object outside any canvas counts as on an overlay: world units are pixels).
#include <optional>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;
class RectTransform;

class RectTransformUtility {
public:
    // The local point under a screen point, or none when the rectangle is seen edge on.
    static std::optional<Vector2> screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen);
    static bool rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen);
    // Where a UI object's world point appears on screen.
    static Vector2 worldToScreenPoint(const GameObject* uiObject, Vector3 world);
    // The screen point at the centre of an object: its rectangle's centre in the UI, else its position
    // through the main camera.
    static Vector2 screenCenterOf(const GameObject* object);
};

}  // namespace engine
