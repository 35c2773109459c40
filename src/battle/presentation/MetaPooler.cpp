/*
 * Hands out pooled copies of templates and takes them back, keeping two lists: one finds a pool by
 * template path, the other finds the pool a given copy came from. A pull gets or makes the pool,
 * takes a copy and records it; a push looks the record up by instance id and removes it. Both
 * lists hold references that can go empty, so finding an entry is not enough: its pool must still
 * exist too.
 */
#include "src/battle/presentation/MetaPooler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/TextTable.h"
#include "src/core/registries/ObjectPoolerInactive.h"

namespace game {

ObjectPooler* MetaPooler::poolerOf(const engine::Template& tpl) const {
    for (const auto& [path, pool] : poolerByTemplate_)
        if (path == tpl.path) return pool.get();
    // Also the answer for a pool that was made and has since been destroyed, as its reference then
    // reads as null.
    return nullptr;
}

ObjectPooler* MetaPooler::getPooler(const std::shared_ptr<engine::Template>& tpl, engine::Transform* creationParent) {
    if (ObjectPooler* known = poolerOf(*tpl)) return known;
    // A pool destroyed with its parent is made again rather than pulled from.
    std::erase_if(poolerByTemplate_, [&](const auto& entry) { return entry.first == tpl->path; });
    engine::GameObject* host = engine::GameObject::create(tpl->path + engine::Texts::get("metaPooler.suffix"), creationParent);
    // The host stays inactive until objectTemplate is set, so the pool first becomes active with
    // its template in place.
    host->setActive(false);
    auto* pool = host->addComponent<ObjectPoolerInactive>();
    pool->objectTemplate = tpl->build;
    host->setActive(true);
    poolerByTemplate_.emplace_back(tpl->path, pool);
    return pool;
}

engine::GameObject* MetaPooler::pull(const std::shared_ptr<engine::Template>& tpl, engine::Vector3 pos,
                                     engine::Transform* parent) {
    if (!tpl || !tpl->build) return nullptr;
    // The parent counts only when the pool has to be made; a later pull with another parent still
    // uses the first pool.
    ObjectPooler* pool = getPooler(tpl, parent ? parent : transform());
    engine::GameObject* copy = pool->pullObjectNSetPositionParent(pos, parent, true);
    // Every copy is recorded, those of inactive-reuse pools too: pushing one of them back must not destroy a
    // copy its pool still lists.
    std::erase_if(poolerByInstance_, [](const HandedOut& e) { return !e.object || !e.pool; });
    const int id = copy->instanceId();
    auto it = std::find_if(poolerByInstance_.begin(), poolerByInstance_.end(), [id](const HandedOut& e) { return e.instanceId == id; });
    // A reused copy keeps its instance id, so its record is updated instead of doubled.
    if (it == poolerByInstance_.end()) poolerByInstance_.push_back({id, copy, pool});
    else it->pool = pool;
    return copy;
}

void MetaPooler::push(engine::GameObject* obj) {
    if (!obj || obj->isDestroyed()) return;
    const int id = obj->instanceId();
    auto it = std::find_if(poolerByInstance_.begin(), poolerByInstance_.end(), [id](const HandedOut& e) { return e.instanceId == id; });
    if (it != poolerByInstance_.end() && it->pool) {
        ObjectPooler* pool = it->pool.get();
        poolerByInstance_.erase(it);
        obj->setActive(false);
        obj->transform()->setParent(pool->transform(), true);
        pool->pushObject(obj);
        return;
    }
    // The copy is known but its pool is gone, so there is nowhere to return it.
    if (it != poolerByInstance_.end()) poolerByInstance_.erase(it);
    engine::Object::destroy(obj);
}

}  // namespace game
