#pragma once
// A content rectangle dragged inside a viewport (its own rectangle unless set; the viewport gets a
// RectMask2D). Dragging moves the content with the pointer from where the drag began; released, it
// glides on with its velocity (decelerationRate per second) when inertia is on; Elastic content pulled
// past its edges springs back in about `elasticity` seconds, Clamped content never passes them.
// normalizedPosition is 0..1 per axis (0 = left or bottom edge of the content in view). It runs in
// unscaled time. onValueChanged reports the normalized position whenever the content moves.
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {


class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c);
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* v);
    // The viewport, or this object's rectangle.
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void setVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType t) { movementType_ = t; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void setInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float v) { decelerationRate_ = mathf::clamp01(v); }

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { setNormalizedPosition(v, 1); }

    // Overridable: the view's own handling of each drag phase. eventData.delta is the pointer's
    // movement since its last event, in screen pixels.
    void onInitializePotentialDrag(PointerEventData& eventData) override;
    void onBeginDrag(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;

    void awake() override;
    void onDisable() override;
    void lateUpdate() override;

protected:
    void setNormalizedPosition(float value, int axis);
    void setContentAnchoredPosition(Vector2 p);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
    };
    // In the view's local space.
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    Vector2 calculateOffset(Vector2 delta) const;
    void ensureMask();

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    Bounds prevContentBounds_, prevViewBounds_;
};

}  // namespace engine
