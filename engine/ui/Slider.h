#pragma once
// A value between minValue and maxValue (0..1 by default), clamped, and rounded when wholeNumbers.
// The fill rectangle's anchors follow the value along the slider's direction; a handle's anchors sit at
// it. Pressing or dragging on the slider sets the value from the pointer.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {


class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    float minValue() const { return min_; }
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool v);

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void onPointerDown(PointerEventData& eventData) override;
    void onInitializePotentialDrag(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onEnable() override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void updateDrag(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    Ref<RectTransform> fillRect_, handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine
