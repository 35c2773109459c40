/*
 * Sorts an object's components by layout role with dynamic casts and keeps the result in a map
 * owned by the running engine. A query goes through of to lookUp, which compares component ids on
 * each call and refills the lists in place when they differ. Pruning drops entries of dead objects
 * together with the shortcut to the last one asked about.
 */
#include "engine/ui/LayoutRoleCache.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Order counts too: stored ids {4, 7} against components 7, 4 give false, and the lists are
// refilled in the new order.
bool sameComponents(const std::vector<int>& ids, const GameObject* go) {
    const auto& components = go->components();
    if (ids.size() != components.size()) return false;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != components[i]->instanceId()) return false;
    return true;
}

template <class T>
void add(LayoutRoleCache::Roles& r, Component* c, const Behaviour* b) {
    // The void pointer holds T's own address, which may differ from the component's, so it may
    // only be cast back to the same T.
    if (T* t = dynamic_cast<T*>(c)) r.byRole[LayoutRoleCache::roleOf<T>()].push_back({static_cast<void*>(t), c, b});
}

}  // namespace

const LayoutRoleCache::Roles* LayoutRoleCache::of(const GameObject* go) {
    if (!go || !Engine::exists()) return nullptr;
    return &Engine::current().system<LayoutRoleCache>().lookUp(go);
}

void LayoutRoleCache::prune() {
    if (!Engine::exists()) return;
    LayoutRoleCache* self = Engine::current().findSystem<LayoutRoleCache>();
    if (!self || self->roles_.size() < self->pruneAt_) return;
    std::erase_if(self->roles_, [](const auto& kv) { return kv.second.object.get() != kv.first; });
    // The erase may have freed the entry that last_ points to.
    self->lastObject_ = nullptr;
    self->last_ = nullptr;
    // With 700 entries left the next sweep waits for 1400; with 300 it waits for 1024.
    self->pruneAt_ = std::max<std::size_t>(1024, self->roles_.size() * 2);
}

const LayoutRoleCache::Roles& LayoutRoleCache::lookUp(const GameObject* go) {
    if (go != lastObject_) {
        last_ = &roles_[go];  // elements keep their place while the map grows
        lastObject_ = go;
    }
    Roles& r = *last_;
    if (r.object.get() == go && sameComponents(r.componentIds, go)) return r;
    r.object = Ref<GameObject>(const_cast<GameObject*>(go));
    r.componentIds.clear();
    for (auto& list : r.byRole) list.clear();
    for (const auto& owned : go->components()) {
        Component* c = owned.get();
        r.componentIds.push_back(c->instanceId());
        const Behaviour* b = c->asBehaviour();
        add<ILayoutElement>(r, c, b);
        add<ILayoutIgnorer>(r, c, b);
        add<ILayoutController>(r, c, b);
        add<ILayoutSelfController>(r, c, b);
        add<ILayoutGroup>(r, c, b);
    }
    return r;
}

}  // namespace engine
