/*
 * Changes one or two components of a placement vector while the others keep their values. Each
 * setter edits a local copy, so nothing reaches the object until the matching setter call at the
 * end. Pointers are dereferenced at once, so callers must pass live, non-null objects. Clearing
 * children is separate from this and works on a snapshot of the child list.
 */
#include "src/core/utils/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void TransformExtensions::setPositionX(engine::Transform* t, float x) {
    Vector3 p = t->position();
    p.x = x;
    // Needed because p is a copy; without this write the new x would be lost.
    t->setPosition(p);
}
void TransformExtensions::setPositionY(engine::Transform* t, float y) {
    Vector3 p = t->position();
    p.y = y;
    t->setPosition(p);
}
void TransformExtensions::setPositionZ(engine::Transform* t, float z) {
    Vector3 p = t->position();
    p.z = z;
    t->setPosition(p);
}
// Both components go in with one write. A position of (1, 2, 3) and v = (7, 8) give (7, 8, 3).
void TransformExtensions::setPositionXY(engine::Transform* t, Vector2 v) {
    Vector3 p = t->position();
    p.x = v.x;
    p.y = v.y;
    t->setPosition(p);
}
// Same effect as setPositionXY; z is kept here too.
void TransformExtensions::setPosition2D(engine::Transform* t, Vector2 pos) { setPositionXY(t, pos); }

void TransformExtensions::setLocalPositionX(engine::Transform* t, float x) {
    Vector3 p = t->localPosition();
    p.x = x;
    t->setLocalPosition(p);
}
void TransformExtensions::setLocalPositionY(engine::Transform* t, float y) {
    Vector3 p = t->localPosition();
    p.y = y;
    t->setLocalPosition(p);
}
void TransformExtensions::setLocalPositionZ(engine::Transform* t, float z) {
    Vector3 p = t->localPosition();
    p.z = z;
    t->setLocalPosition(p);
}
// Takes two floats where setPositionXY takes a Vector2, and works on the position relative to the
// parent.
void TransformExtensions::setLocalPositionXY(engine::Transform* t, float x, float y) {
    Vector3 p = t->localPosition();
    p.x = x;
    p.y = y;
    t->setLocalPosition(p);
}

// The scale setters change the local scale, so a parent's own scale is left out of the value.
void TransformExtensions::setScaleX(engine::Transform* t, float x) {
    Vector3 s = t->localScale();
    s.x = x;
    t->setLocalScale(s);
}
void TransformExtensions::setScaleY(engine::Transform* t, float y) {
    Vector3 s = t->localScale();
    s.y = y;
    t->setLocalScale(s);
}
void TransformExtensions::setScaleZ(engine::Transform* t, float z) {
    Vector3 s = t->localScale();
    s.z = z;
    t->setLocalScale(s);
}

void TransformExtensions::setSizeDeltaX(engine::RectTransform* r, float x) {
    Vector2 s = r->sizeDelta();
    s.x = x;
    r->setSizeDelta(s);
}
void TransformExtensions::setSizeDeltaY(engine::RectTransform* r, float y) {
    Vector2 s = r->sizeDelta();
    s.y = y;
    r->setSizeDelta(s);
}
void TransformExtensions::setAnchorPositionX(engine::RectTransform* r, float x) {
    Vector2 p = r->anchoredPosition();
    p.x = x;
    r->setAnchoredPosition(p);
}
void TransformExtensions::setAnchorPositionY(engine::RectTransform* r, float y) {
    Vector2 p = r->anchoredPosition();
    p.y = y;
    r->setAnchoredPosition(p);
}

// The object itself stays; with no children the loop does nothing.
void TransformExtensions::clearAllChildren(engine::Transform* t) {
    // Copied first: destruction may change the child list while we walk it.
    const std::vector<engine::Transform*> children = t->children();
    // Walks the copy backwards, so children A, B, C are destroyed as C, B, A.
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Object::destroy((*it)->gameObject());
}
void TransformExtensions::clearAllChildren(engine::GameObject* object) { clearAllChildren(object->transform()); }

}  // namespace game
