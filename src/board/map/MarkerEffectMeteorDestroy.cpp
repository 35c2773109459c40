/*
 * Finds the pool by name on each call and pulls one effect at the marker's own position, so no
 * pool reference is kept between shows.
 */
#include "src/board/map/MarkerEffectMeteorDestroy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/core/registries/ObjectPooler.h"

namespace game {

ObjectPooler* MarkerEffectMeteorDestroy::effectPool() {
    engine::GameObject* pool = engine::GameObject::find(std::string(kPoolName));
    return pool ? pool->getComponent<ObjectPooler>() : nullptr;
}

void MarkerEffectMeteorDestroy::showDestroyEffect() {
    if (ObjectPooler* pool = effectPool()) pool->pullObjectNSetPosition(transform()->position(), true);
}

}  // namespace game
