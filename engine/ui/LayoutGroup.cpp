/*
 * Holds what layout groups share: the list of children to place, the totals reported upwards and
 * the arithmetic for placing a child. calculateLayoutInputHorizontal() fills the child list, so it
 * has to run before anything that reads rectChildren(), the vertical pass included. While enabled,
 * the group is registered with LayoutRebuilder, which watches it for changes.
 */
#include "engine/ui/LayoutGroup.h"

#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::onEnable() {
    LayoutRebuilder::registerController(this);
    setDirty();
}

void LayoutGroup::onDisable() {
    LayoutRebuilder::unregisterController(this);
    // What this group placed may now be placed by a group above.
    if (Transform* p = transform()->parent())
        if (auto* prt = dynamic_cast<RectTransform*>(p)) LayoutRebuilder::markLayoutForRebuild(prt);
}

void LayoutGroup::setDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::markLayoutForRebuild(rt);
}

void LayoutGroup::calculateLayoutInputHorizontal() {
    // Rebuilt from nothing each time. The pointers are plain ones, so the list is good only until
    // the children change.
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !rt->gameObject()->activeInHierarchy() || LayoutUtility::ignoresLayout(rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    // Compares bits, so a not-a-number total equals itself and does not count as a new change on
    // every pass.
    auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
    // A rebuild called from outside the pass changes the sizes a group above reads.
    if (!same(totalMin_[axis], totalMin) || !same(totalPreferred_[axis], totalPreferred) ||
        !same(totalFlexible_[axis], totalFlexible))
        LayoutRebuilder::noteInputChange();
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

Vector2 LayoutGroup::ownSize() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : Vector2{};
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    return axis == 0 ? horizontalFraction(childAlignment_) : verticalFractionFromTop(childAlignment_);
}

float LayoutGroup::getStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = axis == 0 ? ownSize().x : ownSize().y;
    // With a width of 300, padding 10 left and 20 right and content of 170, the surplus is 100,
    // and centred content starts at 10 + 50 = 60. If the content does not fit, the surplus is
    // negative and centred content sticks out on both sides.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos) const {
    float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    setChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    // With both anchors on the top left corner, sizeDelta is the child's size and anchoredPosition
    // is its pivot's distance from that corner.
    child->setAnchorMin({0, 1});
    child->setAnchorMax({0, 1});
    Vector2 sd = child->sizeDelta(), ap = child->anchoredPosition(), pivot = child->pivot();
    if (axis == 0) {
        sd.x = size;
        ap.x = pos + size * pivot.x;
    } else {
        sd.y = size;
        // pos runs down but y runs up, hence the signs: pos 10, size 40 and a pivot of 0.5 give
        // -30, and a pivot of 1 gives -10.
        ap.y = -pos - size * (1 - pivot.y);
    }
    child->setSizeDelta(sd);
    child->setAnchoredPosition(ap);
}

}  // namespace engine
