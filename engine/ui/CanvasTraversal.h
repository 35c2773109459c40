#pragma once
// One walk over every canvas in draw order, shared by drawing and pointer hits so the two always agree.
// Canvases are visited by sorting order (stable for equal orders); a nested canvas that overrides sorting
// is visited as a canvas of its own after the others, with what its ancestors set. Within a canvas, nodes
// come depth first in sibling order: later nodes draw over earlier ones and take hits first.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rectTransform = nullptr;  // null for a plain transform in a UI tree
    Rect rect;                                // local, around the pivot
    UiMatrix world;                           // local to world
    CanvasGroup::Effect groups;               // the canvas groups at and above
    Graphic* graphic = nullptr;               // the enabled graphic on the node
    bool mask = false;                        // an enabled RectMask2D on the node
};

// A mask above a canvas visited on its own.
struct UiClip {
    UiMatrix world;
    Rect rect;
};

class CanvasVisitor {
public:
    virtual ~CanvasVisitor() = default;
    // A canvas starts: false skips it. index counts canvases in visiting order.
    virtual bool beginCanvas(const Canvas& canvas, int sortingOrder, int index, const Camera* camera,
                             const std::vector<UiClip>& masksAbove) = 0;
    // false skips the node and everything under it.
    virtual bool enter(const UiNode& node) = 0;
    virtual void leave(const UiNode& /*node*/) {}
    virtual void endCanvas() {}
};

class CanvasTraversal {
public:
    static void visit(CanvasVisitor& visitor);
    // The world placement of a transform, built the same way the walk builds it.
    static UiMatrix worldMatrix(const Transform* t);

private:
    struct Pending {
        Canvas* canvas;
        UiNode parent;
        std::vector<UiClip> masks;
    };
    CanvasTraversal(CanvasVisitor& v) : visitor_(v) {}
    void walk(Transform* t, const UiNode& parent, bool isCanvasRoot);
    void visitCanvas(Canvas* canvas, const UiNode& parent, const std::vector<UiClip>& masks);

    CanvasVisitor& visitor_;
    std::vector<Pending> pending_;
    std::vector<UiClip> masks_;
    int index_ = 0;
};

}  // namespace engine
