/*
 * Keeps the running engine's list of hit areas and picks the front one under a point; only add
 * creates the list, while the other calls look it up and treat a missing one as empty.
 */
#include "engine/input/PointerHitArea.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

PointerHitAreas* PointerHitAreas::find() {
    return Engine::exists() ? Engine::current().findSystem<PointerHitAreas>() : nullptr;
}

void PointerHitAreas::add(PointerHitArea* area) {
    if (!Engine::exists()) throw std::logic_error("a pointer hit area needs a running engine");
    auto& areas = Engine::current().system<PointerHitAreas>().areas_;
    // A second add changes nothing, so the area keeps its first place in the order.
    if (!areas.contains([area](PointerHitArea* a) { return a == area; })) areas.add(area);
}

void PointerHitAreas::remove(PointerHitArea* area) {
    if (PointerHitAreas* self = find()) self->areas_.removeIf([area](PointerHitArea* a) { return a == area; });
}

std::size_t PointerHitAreas::count() {
    PointerHitAreas* self = find();
    return self ? self->areas_.size() : 0;
}

PointerHitArea* PointerHitAreas::hit(Vector2 worldPoint) {
    PointerHitAreas* self = find();
    if (!self) return nullptr;
    PointerHitArea* best = nullptr;
    self->areas_.forEach([&](PointerHitArea* a) {
        // With >= a later area wins a tie: priorities 3, 5, 5 under the point give the second 5.
        if (a->containsWorldPoint(worldPoint) && (!best || a->hitPriority() >= best->hitPriority())) best = a;
    });
    return best;
}

}  // namespace engine
