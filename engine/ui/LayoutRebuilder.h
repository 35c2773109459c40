#pragma once
// The layout pass. A rebuild of a subtree first asks its layout elements for their sizes (children before
// parents) and then lets its controllers set rectangles (parents before children; size fitters before
// groups on the same object), across and then up. Each frame the pass rebuilds the layouts whose group or
// fitter changed: settings, own size, the active children, their order, sizes or preferred sizes. A
// layout is rebuilt from its root: the highest of an unbroken chain of layout groups above it.
// To know what changed the pass compares each controller's reading of those with its last one; it reads
// only in a frame after something that a reading depends on was told: a parent, a sibling order, an
// object's or a component's life or activity (the engine counts those), a rectangle's anchors, pivot or
// size, a text or a picture (noteInputChange), a mark or a new controller.
// What the pass knows (the controllers, their last state, the marks) belongs to the running engine, as a
// system that only holds state; while no engine runs, marks are dropped and the pass does nothing.
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class UiBehaviour;

class LayoutRebuilder : public EngineSystem {
public:
    // Rebuilds the layout under rect now.
    static void forceRebuildLayoutImmediate(RectTransform* rect);
    // Asks the next layout pass to rebuild the layout rect belongs to.
    static void markLayoutForRebuild(RectTransform* rect);
    // The pass: rebuilds every layout that changed or was marked since the last one.
    static void rebuildDirtyLayouts();
    // Tells the next pass that something a layout reads has changed: a rectangle's size, a preferred size.
    static void noteInputChange();

    // Layout groups and size fitters, while enabled; registering needs a running engine.
    static void registerController(UiBehaviour* controller);
    static void unregisterController(UiBehaviour* controller);

private:
    struct Controller {
        Ref<UiBehaviour> controller;
        std::uint64_t signature = 0;
        bool known = false;
    };

    // The counts that move whenever a controller's reading may have changed.
    struct Versions {
        std::uint64_t hierarchy = 0, life = 0, activity = 0, inputs = 0;
        bool operator==(const Versions&) const = default;
    };

    static LayoutRebuilder* find();
    Versions versions() const;
    static RectTransform* layoutRootOf(RectTransform* rect);
    static std::uint64_t signature(const UiBehaviour& controller);
    void rebuild();

    ListenerList<Controller> controllers_;
    std::vector<Ref<RectTransform>> marked_;
    std::uint64_t inputs_ = 0;
    Versions read_;  // as they stood when the controllers' readings were last compared
    bool rebuilding_ = false;
};

}  // namespace engine
