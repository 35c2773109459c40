#pragma once
// The layout pass. A rebuild of a subtree first asks its layout elements for their sizes (children before
// parents) and then lets its controllers set rectangles (parents before children; size fitters before
// groups on the same object), across and then up. Each frame the pass rebuilds the layouts whose group or
// fitter changed: settings, own size, the active children, their order, sizes or preferred sizes. A
// layout is rebuilt from its root: the highest of an unbroken chain of layout groups above it.
#include <cstdint>

namespace engine {

class RectTransform;
class UiBehaviour;

class LayoutRebuilder {
public:
    // Rebuilds the layout under rect now.
    static void forceRebuildLayoutImmediate(RectTransform* rect);
    // Asks the next layout pass to rebuild the layout rect belongs to.
    static void markLayoutForRebuild(RectTransform* rect);
    // The pass: rebuilds every layout that changed or was marked since the last one.
    static void rebuildDirtyLayouts();

    // Layout groups and size fitters, while enabled.
    static void registerController(UiBehaviour* controller);
    static void unregisterController(UiBehaviour* controller);

private:
    static RectTransform* layoutRootOf(RectTransform* rect);
    static std::uint64_t signature(const UiBehaviour& controller);
};

}  // namespace engine
