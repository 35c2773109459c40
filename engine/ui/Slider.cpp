/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle
 * rectangles. Value changes, whether from setters, presses or drags, go through set, which clamps,
 * stores, updates the visuals and then notifies. For the pointer, updateDrag first turns a screen
 * point into a 0..1 fraction of the area. The range setters also call updateVisuals themselves,
 * because set returns early when the value is unchanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::setFillRect(RectTransform* r) {
    fillRect_ = r;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handleRect_ = r;
    updateVisuals();
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
    // The value can survive while its place moves: 5 in 0..10 sits at 0.5, but at 0.25 once the
    // maximum is 20.
    updateVisuals();
}

void Slider::setWholeNumbers(bool v) {
    wholeNumbers_ = v;
    set(value_, true);
    updateVisuals();
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::clampValue(float v) const {
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // NaN has no place in the range, so it becomes the lower bound before clamping.
    if (std::isnan(v)) v = lo;
    v = mathf::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::nearbyint(v);  // half to even
    return v;
}

void Slider::set(float v, bool notify) {
    float c = clampValue(v);
    if (c == value_) return;
    // Stored before the listeners run, so they read the new value; a listener that sets the same
    // value again stops at the test above.
    value_ = c;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A backwards one works: 7 with minimum 10 and maximum 0
    // gives -3 / -10 = 0.3.
    if (mathf::approximately(min_, max_)) return 0;
    return mathf::clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float n) { setValue(mathf::lerpUnclamped(min_, max_, mathf::clamp01(n))); }

void Slider::onEnable() {
    Selectable::onEnable();
    set(value_, false);
    updateVisuals();
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    float at = reversed() ? 1 - n : n;
    auto setAxis = [this](Vector2 v, float value) {
        if (axis() == 0)
            v.x = value;
        else
            v.y = value;
        return v;
    };
    if (RectTransform* fill = fillRect_.get()) {
        // At 0.3 the fill spans anchors 0..0.3, or 0.7..1 when reversed; the other axis keeps its
        // anchors.
        fill->setAnchorMin(setAxis(fill->anchorMin(), reversed() ? at : 0));
        fill->setAnchorMax(setAxis(fill->anchorMax(), reversed() ? 1 : at));
    }
    if (RectTransform* handle = handleRect_.get()) {
        handle->setAnchorMin(setAxis(handle->anchorMin(), at));
        handle->setAnchorMax(setAxis(handle->anchorMax(), at));
    }
}

void Slider::updateDrag(const PointerEventData& e) {
    // The area the fill or the handle moves in; the slider itself without either.
    RectTransform* area = rectTransform();
    if (RectTransform* h = handleRect_.get(); h && h->parent())
        area = dynamic_cast<RectTransform*>(h->parent());
    else if (RectTransform* f = fillRect_.get(); f && f->parent())
        area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) return;
    auto local = RectTransformUtility::screenPointToLocalPointInRectangle(area, e.position);
    if (!local) return;
    Rect r = area->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With a left edge at -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75, which
    // becomes 0.25 when reversed.
    float t = mathf::clamp01(((axis() == 0 ? local->x - r.x : local->y - r.y)) / size);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isActiveAndEnabled() && isInteractable()) updateDrag(e);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::onDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && isInteractable()) updateDrag(e);
}

}  // namespace engine
