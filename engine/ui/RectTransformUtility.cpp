/*
 * Converts points between the screen and UI rectangles by way of world space. The object's canvas
 * does the step between screen and world, and the rectangle's world matrix the step to local
 * space. Hit tests build on the same conversion, so they agree with it.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                                Vector2 screen) {
    if (!rect) return std::nullopt;
    Canvas* canvas = Canvas::findCanvas(rect->gameObject());
    Vector3 world = canvas ? canvas->screenToWorldPoint(screen) : Vector3{screen.x, screen.y, 0};
    return CanvasTraversal::worldMatrix(rect).inverseXY(world);
}

// When no local point exists the answer is false.
bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
    auto local = screenPointToLocalPointInRectangle(rect, screen);
    return local && rect->rect().contains(*local);
}

Vector2 RectTransformUtility::worldToScreenPoint(const GameObject* uiObject, Vector3 world) {
    Canvas* canvas = Canvas::findCanvas(uiObject);
    return canvas ? canvas->worldToScreenPoint(world) : Vector2{world.x, world.y};
}

Vector2 RectTransformUtility::screenCenterOf(const GameObject* object) {
    if (!object) return {};
    if (RectTransform* rt = object->rectTransform()) {
        Vector3 c[4];
        rt->getWorldCorners(c);
        // The midpoint of opposite corners is the centre whatever the pivot or rotation.
        return worldToScreenPoint(object, (c[0] + c[2]) * 0.5f);
    }
    Camera* cam = Camera::main();
    Vector3 p = object->transform()->position();
    // Without a main camera the world x and y are returned as they are.
    if (!cam) return {p.x, p.y};
    Vector3 s = cam->worldToScreenPoint(p);
    return {s.x, s.y};
}

}  // namespace engine
