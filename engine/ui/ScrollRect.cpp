/*
 * Moves a content rectangle behind a view in answer to drags, leftover speed and the pull of the
 * edges. The drag handlers place the content directly from the pointer, while lateUpdate glides or
 * springs it when no drag is on, measures its speed during one, and reports changes. Both rest on
 * contentBounds and calculateOffset, which work in the view's local space. The state saved at the
 * end of each lateUpdate serves the next one, for the speed as well as for the report.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// A critically damped spring towards target; speed is carried between frames.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps a smooth time of 0 from dividing by zero. dt must be above 0 as well, which lateUpdate
    // checks.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x). It stays between 0 and 1 for any positive x, so a long frame cannot
    // make the spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // never overshoot
        out = target;
        speed = (out - target) / dt;
    }
    return out;
}

// How far content pulled past an edge by overStretch follows the finger: less the further it goes.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    // Pulled 100 past the edge of a view 100 wide, the content goes about 35 past it; however far
    // the pull, it stays below the view's size.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

float& at(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollRect::awake() { ensureMask(); }

void ScrollRect::onDisable() {
    // Drag events that still arrive are then ignored until a new drag begins.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::setContent(RectTransform* c) {
    content_ = c;
    // The saved position belongs to the old content. Without this the jump to the new one would
    // count as speed and be reported as a scroll.
    hasPrev_ = false;
}

void ScrollRect::setViewport(RectTransform* v) {
    viewport_ = v;
    ensureMask();
}

RectTransform* ScrollRect::viewRect() const { return viewport_ ? viewport_.get() : rectTransform(); }

void ScrollRect::ensureMask() {
    if (RectTransform* view = viewRect()) view->gameObject()->addUniqueComponent<RectMask2D>();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    RectTransform* view = viewRect();
    if (!view) return {};
    Rect r = view->rect();
    return {r.min(), r.max()};
}

// The box around the content's four corners in the view's space, so rotated or scaled content is
// covered too. Without content or view it is empty.
ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* content = content_.get();
    RectTransform* view = viewRect();
    if (!content || !view) return {};
    Vector3 corners[4];
    content->getWorldCorners(corners);
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (const Vector3& c : corners) {
        Vector3 p = view->inverseTransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    Bounds b{lo, hi};
    Bounds v = viewBounds();
    Vector2 size = b.size(), centre = b.center();
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = at(v.size(), axis) - at(size, axis);
        if (excess > 0) {
            // With a view 100 high, content 40 high and pivot 1, the excess is 60: the centre
            // drops by 30 and the size becomes 100, so the top edge stays and the extra room lies
            // below.
            at(centre, axis) -= excess * (at(pivot, axis) - 0.5f);
            at(size, axis) = at(v.size(), axis);
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// The correction that brings content moved by delta back to the view's edges. With the view at 0
// to 100 and content at 0 to 300, delta 10 gives -10 and delta -250 gives 50; anything from -200
// to 0 gives 0.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Bounds c = contentBounds(), v = viewBounds();
    bool scrolls[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        float lo = at(c.min, axis) + at(delta, axis), hi = at(c.max, axis) + at(delta, axis);
        float minOffset = at(v.min, axis) - lo, maxOffset = at(v.max, axis) - hi;
        // The small tolerance keeps rounding errors from setting resting content in motion.
        if (minOffset < -0.001f)
            at(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            at(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vector2 p) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 now = content->anchoredPosition();
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    if (p != now) content->setAnchoredPosition(p);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds c = contentBounds(), v = viewBounds();
    float hidden = c.size().x - v.size().x;
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (hidden <= 0 || mathf::approximately(hidden, 0)) return v.min.x > c.min.x ? 1.0f : 0.0f;
    return (v.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds c = contentBounds(), v = viewBounds();
    float hidden = c.size().y - v.size().y;
    if (hidden <= 0 || mathf::approximately(hidden, 0)) return v.min.y > c.min.y ? 1.0f : 0.0f;
    return (v.min.y - c.min.y) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::setNormalizedPosition(Vector2 p) {
    setNormalizedPosition(p.x, 0);
    setNormalizedPosition(p.y, 1);
}

void ScrollRect::setNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content || std::isnan(value)) return;
    // Content size may depend on changes still waiting for the layout pass; the bounds below must
    // already include them.
    LayoutRebuilder::rebuildDirtyLayouts();
    Bounds c = contentBounds(), v = viewBounds();
    float hidden = at(c.size(), axis) - at(v.size(), axis);
    // With 200 hidden, value 0 lines up the min edges, and value 1 puts the content's min edge 200
    // below the view's, which lines up the max edges.
    float wantedMin = at(v.min, axis) - value * hidden;
    Vector2 pos = content->anchoredPosition();
    float target = at(pos, axis) + wantedMin - at(c.min, axis);
    if (std::fabs(at(pos, axis) - target) > 0.01f) {
        at(pos, axis) = target;
        content->setAnchoredPosition(pos);
        // Otherwise leftover speed would carry the content away from the place just set.
        at(velocity_, axis) = 0;
    }
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    // Measured in the view's space and not the content's, as the content moves with the pointer.
    auto local = RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), e.position);
    if (!local) return;
    pointerStartLocal_ = *local;
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    auto local = RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), e.position);
    if (!local) return;
    // Worked out from the start of the drag each time, so rounding and the rubber band do not add
    // up from event to event.
    Vector2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    Vector2 offset = calculateOffset(position - content_->anchoredPosition());
    // This stops the content at the edge; the elastic case then gives back part of the overshoot.
    // An offset of -100 in a view 100 wide ends about 35 past the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Vector2 viewSize = viewBounds().size();
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewSize.y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    // Bounds read before the pass could be those of the old layout.
    LayoutRebuilder::rebuildDirtyLayouts();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = calculateOffset({});
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && at(offset, axis) != 0) {
                    float speed = at(velocity_, axis);
                    // The target is the position at which the content meets the edge again. The
                    // spring takes over the speed of the drag or glide.
                    at(position, axis) = smoothDamp(at(position, axis), at(position, axis) + at(offset, axis), speed,
                                                    elasticity_, dt);
                    // Speeds below 1 unit per second are dropped, so that the motion ends instead
                    // of fading for ever.
                    if (std::fabs(speed) < 1) speed = 0;
                    at(velocity_, axis) = speed;
                } else if (inertia_) {
                    // The rate is the share of speed left after one second, whatever the frame
                    // rate: 1000 at rate 0.25 becomes 500 after 0.5 s.
                    at(velocity_, axis) *= std::pow(decelerationRate_, dt);
                    if (std::fabs(at(velocity_, axis)) < 1) at(velocity_, axis) = 0;
                    at(position, axis) += at(velocity_, axis) * dt;
                } else {
                    at(velocity_, axis) = 0;
                }
            }
            if (movementType_ == MovementType::Clamped)
                position += calculateOffset(position - content->anchoredPosition());
            setContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_ && hasPrev_) {
            Vector2 fresh = (content->anchoredPosition() - prevPosition_) / dt;
            // Blends the speed over several frames, so that one uneven frame does not decide the
            // glide. At dt 0.02 the fresh value weighs 0.2; from 0.1 on it replaces the old one.
            velocity_ = Vector2::lerpUnclamped(velocity_, fresh, mathf::clamp01(dt * 10));
        }
    }
    Bounds c = contentBounds(), v = viewBounds();
    Vector2 pos = content->anchoredPosition();
    // Resized content or view counts as a move too, since it changes the normalized position. This
    // must come after the speed measurement, which still needs the old prevPosition_.
    bool moved = !hasPrev_ || pos != prevPosition_ || c.min != prevContentBounds_.min ||
                 c.max != prevContentBounds_.max || v.min != prevViewBounds_.min || v.max != prevViewBounds_.max;
    if (moved) {
        bool first = !hasPrev_;
        prevPosition_ = pos;
        prevContentBounds_ = c;
        prevViewBounds_ = v;
        hasPrev_ = true;
        // The first pass only records the state, having nothing to compare it with.
        if (!first) onValueChanged.invoke(normalizedPosition());
    }
}

}  // namespace engine
