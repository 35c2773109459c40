/*
 * Pulling and pushing both go through getPooler(), which finds the event's pool or builds it under
 * this object's transform. An event without a source gets no pool, so a pull gives null and a push
 * does nothing.
 */
#include "src/board/map/EventsPool.h"

#include "src/board/map/Tile.h"
#include "src/core/utils/ResourcePaths.h"

namespace game {

ObjectPooler* EventsPool::getPooler(TileEvent tileEvent) {
    // An entry whose pooler has been destroyed counts as missing and is replaced below.
    if (auto it = poolers.find(tileEvent); it != poolers.end() && it->second) return it->second.get();
    auto source = ResourcePaths::getTileEvents(tileEvent);
    if (!source) return nullptr;
    engine::GameObject* go = engine::GameObject::create(std::string("Pool") + std::string(enumName(tileEvent)));
    // Kept inactive until the pooler's fields are set, so activation finds them filled in.
    go->setActive(false);
    go->transform()->setParent(transform(), false);
    auto* pooler = go->addComponent<ObjectPooler>();
    pooler->initSize = 0;
    pooler->objectTemplate = source->build;
    go->setActive(true);
    poolers[tileEvent] = pooler;
    return pooler;
}

engine::GameObject* EventsPool::pull(Tile* tile) {
    ObjectPooler* pooler = getPooler(tile->tileEvent());
    engine::Transform* container = tile->eventContainer.get();
    if (!pooler || !container) return nullptr;
    return pooler->pullObjectNSetPositionParent(container->position(), container, true);
}

// Pass the event the object was pulled for, since the event alone decides which pool receives it.
void EventsPool::push(TileEvent tileEvent, engine::GameObject* obj) {
    if (ObjectPooler* pooler = getPooler(tileEvent)) pooler->pushObject(obj);
}

}  // namespace game
