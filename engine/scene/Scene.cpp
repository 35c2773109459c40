/*
 * Copies the root list without objects already marked destroyed, which can still sit in roots_.
 */
#include "engine/scene/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

// The reserve is an upper bound, since destroyed roots are skipped.
std::vector<GameObject*> Scene::rootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (GameObject* go : roots_)
        if (!go->isDestroyed()) out.push_back(go);
    return out;
}

}  // namespace engine
