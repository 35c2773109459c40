#include "engine/input/PointerHitArea.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<PointerHitArea*>& areas() {
    static std::vector<PointerHitArea*> list;
    return list;
}
}  // namespace

void PointerHitAreas::add(PointerHitArea* area) {
    if (std::find(areas().begin(), areas().end(), area) == areas().end()) areas().push_back(area);
}
void PointerHitAreas::remove(PointerHitArea* area) { std::erase(areas(), area); }
const std::vector<PointerHitArea*>& PointerHitAreas::all() { return areas(); }

PointerHitArea* PointerHitAreas::hit(Vector2 worldPoint) {
    PointerHitArea* best = nullptr;
    for (PointerHitArea* a : areas())
        if (a->containsWorldPoint(worldPoint) && (!best || a->hitPriority() >= best->hitPriority())) best = a;
    return best;
}

}  // namespace engine
