#pragma once
// World objects that take presses (colliders) register a hit area; the event system asks them, after the UI
// has refused a press, which object lies under a world point.
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;

class PointerHitArea {
public:
    virtual ~PointerHitArea() = default;
    virtual bool containsWorldPoint(Vector2 worldPoint) const = 0;
    virtual GameObject* hitObject() const = 0;
    // Larger is nearer the viewer when several areas overlap a point.
    virtual int hitPriority() const { return 0; }
};

class PointerHitAreas {
public:
    static void add(PointerHitArea* area);
    static void remove(PointerHitArea* area);
    static const std::vector<PointerHitArea*>& all();
    // The nearest area under the point (highest priority, then the last registered), or nullptr.
    static PointerHitArea* hit(Vector2 worldPoint);
};

}  // namespace engine
