/*
 * Finds a free copy by scanning the pool from the front for an inactive one, and makes and lists
 * another when none is free. Handed-out copies stay listed, so a push only deactivates and leaves
 * list and parent alone.
 */
#include "src/core/registries/ObjectPoolerInactive.h"

#include <algorithm>

namespace game {

engine::GameObject* ObjectPoolerInactive::pullObject(bool alsoSetActive) {
    // Dead handles go first, because the loop below uses each copy without a null check.
    std::erase_if(pool, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
    for (const auto& ref : pool) {
        engine::GameObject* copy = ref.get();
        if (!copy->activeSelf()) {
            copy->setActive(alsoSetActive);
            return copy;
        }
    }
    engine::GameObject* copy = makeCopy();
    copy->setActive(alsoSetActive);
    pool.emplace_back(copy);
    return copy;
}

void ObjectPoolerInactive::pushObject(engine::GameObject* obj) {
    if (obj && !obj->isDestroyed()) obj->setActive(false);
}

void ObjectPoolerInactive::resetInactiveAll() {
    for (const auto& ref : pool)
        if (engine::GameObject* copy = ref.get()) copy->setActive(false);
}

}  // namespace game
