/*
 * Resizes its own rectangle to the minimum or preferred size of its layout. Enabling it or
 * changing a fit mode only marks the rectangle for rebuild; the sizing happens when
 * setLayoutHorizontal and setLayoutVertical are called.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::onEnable() {
    LayoutRebuilder::registerController(this);
    setDirty();
}

void ContentSizeFitter::onDisable() { LayoutRebuilder::unregisterController(this); }

void ContentSizeFitter::setDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::markLayoutForRebuild(rt);
}

void ContentSizeFitter::fitAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    // An unconstrained axis keeps the size it has.
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::getMinSize(rt, axis)
                                                : LayoutUtility::getPreferredSize(rt, axis);
    rt->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
