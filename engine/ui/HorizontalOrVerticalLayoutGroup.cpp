/*
 * Measures and places children in a row or column, one axis at a time. calcAlongAxis combines the
 * children's sizes into the group's own min, preferred and flexible sizes. setChildrenAlongAxis
 * reads those totals back to share out the actual size, so the calculation for an axis must run
 * before its placement. Both take child sizes from childSizes, which keeps measuring and placing
 * in step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (control_[axis]) {
        min = LayoutUtility::getMinSize(child, axis);
        preferred = LayoutUtility::getPreferredSize(child, axis);
        flexible = LayoutUtility::getFlexibleSize(child, axis);
    } else {
        min = preferred = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        flexible = 0;
    }
    // Applies to children the group does not size as well: their slot grows, and they are moved
    // within it.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis crosses the direction of layout, such as the width of a column. Across,
    // the largest child decides; along, the sizes add up.
    bool alongOther = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        childSizes(child, axis, min, preferred, flexible);
        if (alongOther) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after every child, so the last one is taken off. Min sizes 50 and 30
    // with spacing 10 and padding 20 give 20 + 60 + 40 - 10 = 110.
    if (!alongOther && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    float size = axis == 0 ? ownSize().x : ownSize().y;
    float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    bool alongOther = isVertical ^ (axis == 1);
    float alignment = alignmentOnAxis(axis);

    if (alongOther) {
        float inner = size - padding;
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            childSizes(child, axis, min, preferred, flexible);
            // With inner 200, min 50 and preferred 120, a child takes 120, or all 200 if it is
            // flexible. A child whose min exceeds the inner size keeps its min and sticks out. The
            // inner max calls keep the upper bound from falling below min.
            float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float start = getStartOffset(axis, required);
            if (control_[axis]) {
                setChildAlongAxis(child, axis, start, required);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                setChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleMultiplier = 0;
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    // Only room beyond the preferred total is shared out. Size 300 against preferred 200 leaves
    // 100: flexible sizes 1 and 3 get 25 and 75, and with no flexible child the whole block is
    // shifted by the alignment instead.
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = getStartOffset(axis, totalPreferred - padding);
        else
            flexibleMultiplier = surplus / totalFlexible;
    }
    // Below the preferred total, children stop at the same fraction between min and preferred:
    // totals 100 and 200 in a size of 150 give 0.5. Equal totals would divide by zero, so they use
    // 0.
    float minMaxLerp = totalMin != totalPreferred ? mathf::clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0;
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        childSizes(child, axis, min, preferred, flexible);
        float childSize = mathf::lerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control_[axis]) {
            setChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            // The child keeps its size and is aligned in its slot: an 80 wide child in a 200 slot
            // at alignment 0.5 moves by 60.
            setChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children still match
        // the measured totals.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
