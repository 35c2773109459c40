/*
 * Answers what size an object wants by asking its enabled layout elements and settling their
 * disagreements by priority. Min and flexible sizes go through property(), one value per walk;
 * preferred sizes need min as well, so preferredAtLeastMin gathers both in a single walk. Nothing
 * is stored here: each call asks the elements afresh, so the answer is as current as theirs.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Getter>
float property(const RectTransform* rect, Getter get) {
    if (!rect) return 0;
    // A negative value means no opinion and leaves the lower priorities their say. With 50 at
    // priority 0 and 30 and 40 at priority 1, the result is 40.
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

// Preferred sizes, each at least its min size, for both axes in one walk: each of the four properties
// chosen as property() chooses it.
Vector2 preferredAtLeastMin(const RectTransform* rect, bool bothAxes, int axis) {
    if (!rect) return {0, 0};
    float best[4] = {0, 0, 0, 0};
    int bestPriority[4] = {-1000000, -1000000, -1000000, -1000000};
    // The slots are min width, preferred width, min height, preferred height. Axis 1 alone walks
    // slots 2 to 3, both axes walk 0 to 3.
    const int first = bothAxes || axis == 0 ? 0 : 2;
    const int last = bothAxes || axis == 1 ? 4 : 2;
    LayoutUtility::forEach<ILayoutElement>(rect->gameObject(), [&](ILayoutElement& e) {
        // Slots that are not asked for stay at -1 and so count as no opinion.
        float v[4] = {-1, -1, -1, -1};
        if (first == 0) {
            v[0] = e.minWidth();
            v[1] = e.preferredWidth();
        }
        if (last == 4) {
            v[2] = e.minHeight();
            v[3] = e.preferredHeight();
        }
        if (v[0] < 0 && v[1] < 0 && v[2] < 0 && v[3] < 0) return;
        const int p = e.layoutPriority();
        for (int k = first; k < last; ++k) {
            if (v[k] < 0) continue;
            if (p > bestPriority[k]) {
                // Each slot has its own winner, so min and preferred may come from different
                // elements: min 80 from one and preferred 60 from another give 80.
                bestPriority[k] = p;
                best[k] = v[k];
            } else if (p == bestPriority[k] && v[k] > best[k]) {
                best[k] = v[k];
            }
        }
    });
    return {std::max(best[0], best[1]), std::max(best[2], best[3])};
}

}  // namespace

float LayoutUtility::getMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? property(rect, [](ILayoutElement& e) { return e.minWidth(); })
                     : property(rect, [](ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::getPreferredSize(const RectTransform* rect, int axis) {
    const Vector2 both = preferredAtLeastMin(rect, false, axis);
    return axis == 0 ? both.x : both.y;
}

// The axis argument has no effect when both axes are asked for.
Vector2 LayoutUtility::getPreferredSizes(const RectTransform* rect) { return preferredAtLeastMin(rect, true, 0); }

float LayoutUtility::getFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? property(rect, [](ILayoutElement& e) { return e.flexibleWidth(); })
                     : property(rect, [](ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::ignoresLayout(const RectTransform* rect) {
    bool ignore = false;
    // One ignorer that says yes is enough; those after it are not asked.
    if (rect) forEach<ILayoutIgnorer>(rect->gameObject(), [&](ILayoutIgnorer& i) { ignore = ignore || i.ignoreLayout(); });
    return ignore;
}

}  // namespace engine
