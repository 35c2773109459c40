#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Getter>
float property(const RectTransform* rect, Getter get) {
    if (!rect) return 0;
    float best = 0;
    int bestPriority = -1000000;
    LayoutUtility::forEach<ILayoutElement>(rect->gameObject(), [&](ILayoutElement& e) {
        float v = get(e);
        if (v < 0) return;
        int p = e.layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    });
    return best;
}

}  // namespace

float LayoutUtility::getMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? property(rect, [](ILayoutElement& e) { return e.minWidth(); })
                     : property(rect, [](ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::getPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? property(rect, [](ILayoutElement& e) { return e.preferredWidth(); })
                           : property(rect, [](ILayoutElement& e) { return e.preferredHeight(); });
    return std::max(getMinSize(rect, axis), pref);
}

float LayoutUtility::getFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? property(rect, [](ILayoutElement& e) { return e.flexibleWidth(); })
                     : property(rect, [](ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::ignoresLayout(const RectTransform* rect) {
    bool ignore = false;
    if (rect) forEach<ILayoutIgnorer>(rect->gameObject(), [&](ILayoutIgnorer& i) { ignore = ignore || i.ignoreLayout(); });
    return ignore;
}

}  // namespace engine
