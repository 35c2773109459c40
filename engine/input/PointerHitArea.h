#pragma once
// World objects that take presses (colliders) register a hit area; the event system asks them, after the UI
// has refused a press, which object lies under a world point.
#include <cstddef>

#include "engine/core/EngineSystem.h"
#include "engine/core/ListenerList.h"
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

// The running engine's hit areas (a system that only holds state). Adding while no engine runs is
// refused; the other calls then find no area.
class PointerHitAreas : public EngineSystem {
public:
    // An area stays registered until remove, which it must call before it is freed.
    static void add(PointerHitArea* area);
    static void remove(PointerHitArea* area);
    static std::size_t count();
    // The nearest area under the point (highest priority, then the last registered), or nullptr.
    static PointerHitArea* hit(Vector2 worldPoint);

private:
    static PointerHitAreas* find();

    ListenerList<PointerHitArea*> areas_;
};

}  // namespace engine
