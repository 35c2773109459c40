/*
 * Turns anchors, pivot, anchoredPosition and sizeDelta into a rectangle and a local position, and
 * turns wanted sizes, positions and edges back into those fields. Only the fields are stored;
 * rect() and localPosition() are worked out on each call by climbing through the RectTransform
 * parents, so a parent's resize shows at once. Writes to anchors, pivot and size go through
 * assign, which tells the layout pass.
 */
#include "engine/ui/RectTransform.h"

#include <bit>
#include <cstdint>

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void RectTransform::assign(Vector2& field, Vector2 v) {
    // By bits, as the layout pass tells sizes apart: -0 from 0, and one not-a-number from itself.
    auto bits = [](Vector2 a) {
        return (std::uint64_t{std::bit_cast<std::uint32_t>(a.x)} << 32) | std::bit_cast<std::uint32_t>(a.y);
    };
    // Writing the same value again is not reported, so a setter called each frame does not make
    // the pass read its controllers again.
    if (bits(field) == bits(v)) return;
    field = v;
    LayoutRebuilder::noteInputChange();
}

void RectTransform::setAnchorMin(Vector2 v) { assign(anchorMin_, v); }
void RectTransform::setAnchorMax(Vector2 v) { assign(anchorMax_, v); }
void RectTransform::setSizeDelta(Vector2 v) { assign(sizeDelta_, v); }

Rect RectTransform::parentRect() const {
    const Transform* p = parent();
    if (p && p->isRect()) return static_cast<const RectTransform*>(p)->rect();
    return {};
}

Rect RectTransform::rect() const { return rectWithin(parentRect()); }

// With a parent 200 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5, the width is 180 and x is
// -90.
Rect RectTransform::rectWithin(const Rect& pr) const {
    float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The parent's rectangle is relative to its own pivot, hence pr.x: with x -100, width 200 and both
// anchors at 0.25 the reference is -50.
Vector2 RectTransform::anchorReference(const Rect& pr) const {
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector3 RectTransform::localPosition() const { return localPositionWithin(parentRect()); }

Vector3 RectTransform::localPositionWithin(const Rect& pr) const {
    Vector2 ref = anchorReference(pr);
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

// The inverse of localPositionWithin. Only z is kept as given; x and y become an offset from the
// anchors, so they follow when the parent is resized.
void RectTransform::setLocalPosition(Vector3 p) {
    Vector2 ref = anchorReference(parentRect());
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    localPosition_.z = p.z;
}

void RectTransform::setPivot(Vector2 v) {
    Vector2 s = size();
    // With both anchors at one point and no scale or rotation the edges stay put: at width 100,
    // moving the pivot from 0.5 to 0 shifts the position by -50.
    anchoredPosition_ += Vector2{(v.x - pivot_.x) * s.x, (v.y - pivot_.y) * s.y};
    assign(pivot_, v);
}

// Solves rectWithin for sizeDelta: size 150 in a parent 200 wide with anchors 0 to 1 gives -50.
// The other axis is left alone.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    assign(sizeDelta_, delta);
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// The position shift keeps offsetMax where it was. With sizeDelta -20, pivot 0.5 and position 0,
// moving the min offset from 10 to 15 gives sizeDelta -25 and position 2.5; the max offset stays
// -10.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    assign(sizeDelta_, sizeDelta_ - d);
    anchoredPosition_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
}

// The mirror case: shifting by the pivot's share keeps offsetMin fixed.
void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    assign(sizeDelta_, sizeDelta_ + d);
    anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
}

void RectTransform::stretchToParent() {
    assign(anchorMin_, {0, 0});
    assign(anchorMax_, {1, 1});
    assign(sizeDelta_, {0, 0});
    anchoredPosition_ = {0, 0};
}

// Callers rely on this order; screenCenterOf takes corners 0 and 2 as opposite ones.
void RectTransform::getWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = transformPoint({r.x, r.y, 0});
    out[1] = transformPoint({r.x, r.y + r.height, 0});
    out[2] = transformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = transformPoint({r.x + r.width, r.y, 0});
}

}  // namespace engine
