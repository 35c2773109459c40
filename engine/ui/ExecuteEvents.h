#pragma once
// Finding and calling event handlers on objects. A handler counts when it is not a behaviour, or is an
// enabled behaviour on an active object. Handlers are game code: one that throws is logged, the rest run.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    static bool hasHandler(const GameObject* go) {
        if (!go || go->isDestroyed() || !go->activeInHierarchy()) return false;
        const auto& components = go->components();
        for (std::size_t i = 1; i < components.size(); ++i)  // 0 is the transform
            if (handles<H>(components[i].get())) return true;
        return false;
    }

    // The object at or above go that has a handler H, or nullptr.
    template <class H>
    static GameObject* getEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (hasHandler<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Calls f on every handler H on go; true when there was one.
    template <class H, class F>
    static bool execute(GameObject* go, F&& f) {
        if (!hasHandler<H>(go)) return false;
        std::vector<Ref<Component>> targets;
        const auto& components = go->components();
        for (std::size_t i = 1; i < components.size(); ++i)
            if (handles<H>(components[i].get())) targets.emplace_back(components[i].get());
        for (auto& ref : targets) {
            Component* c = ref.get();
            if (!c || !handles<H>(c)) continue;  // removed or switched off by an earlier handler
            try {
                f(*dynamic_cast<H*>(c));
            } catch (...) {
                Debug::logException(std::current_exception());
            }
        }
        return true;
    }

    // Calls f on the handlers of the nearest object at or above go that has one; returns that object.
    template <class H, class F>
    static GameObject* executeHierarchy(GameObject* go, F&& f) {
        GameObject* target = getEventHandler<H>(go);
        if (target) execute<H>(target, f);
        return target;
    }

private:
    template <class H>
    static bool handles(Component* c) {
        if (!c || c->isDestroyed() || !dynamic_cast<H*>(c)) return false;
        auto* b = c->asBehaviour();
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace engine
