/*
 * Hands out and takes back copies of one template, treating the back of `pool` as the top of a
 * stack. A base pull removes the copy from the list, and the caller keeps it until a push
 * deactivates it, lists it again and moves it back under the pooler. The positioned pulls go
 * through the virtual pullObject(bool), so a derived pooler's way of choosing a copy applies to
 * them too.
 */
#include "src/core/registries/ObjectPooler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Transform.h"

namespace game {

engine::GameObject* ObjectPooler::makeCopy() {
    if (!objectTemplate) throw PoolError("ObjectPooler \"" + gameObject()->name() + "\": no template to copy");
    return engine::Object::instantiate(objectTemplate, transform());
}

void ObjectPooler::initPool() {
    // A pooler without a template wakes quietly with nothing added; the error comes from makeCopy,
    // when a pull finds no idle copy.
    if (!objectTemplate) return;
    for (int i = 0; i < initSize; ++i) {
        engine::GameObject* copy = makeCopy();
        copy->setActive(false);
        pool.emplace_back(copy);
    }
}

engine::GameObject* ObjectPooler::pullObject(bool alsoSetActive) {
    // Copies destroyed while idle are dropped, never handed out.
    while (!pool.empty() && !pool.back()) pool.pop_back();
    engine::GameObject* copy = nullptr;
    if (pool.empty()) {
        copy = makeCopy();
    } else {
        copy = pool.back().get();
        pool.pop_back();
    }
    copy->setActive(alsoSetActive);
    return copy;
}

void ObjectPooler::pushObject(engine::GameObject* obj) {
    if (!obj || obj->isDestroyed()) return;
    obj->setActive(false);
    // Listed once only, so a copy pushed twice is not handed out twice.
    if (std::find(pool.begin(), pool.end(), engine::Ref<engine::GameObject>(obj)) == pool.end()) pool.emplace_back(obj);
    obj->transform()->setParent(transform(), true);
}

engine::GameObject* ObjectPooler::pullObjectNSetPosition(engine::Vector3 position, bool alsoSetActive) {
    // Pulled inactive and switched on last, so a requested activation happens with the copy
    // already in its new place.
    engine::GameObject* copy = pullObject(false);
    copy->transform()->setPosition(position);
    copy->setActive(alsoSetActive);
    return copy;
}

engine::GameObject* ObjectPooler::pullObjectNSetPositionParent(engine::Vector3 position, engine::Transform* parent,
                                                               bool alsoSetActive) {
    engine::GameObject* copy = pullObject(false);
    copy->transform()->setPosition(position);
    copy->transform()->setParent(parent ? parent : transform(), true);
    copy->setActive(alsoSetActive);
    return copy;
}

void ObjectPooler::setTemplate(engine::TemplateBuilder templateBuilder) {
    objectTemplate = std::move(templateBuilder);
    for (const auto& ref : pool)
        if (engine::GameObject* copy = ref.get()) engine::Object::destroy(copy);
    // initPool appends, so the old handles must go first: with initSize 5 the list ends up with
    // the 5 new copies alone.
    pool.clear();
    initPool();
}

std::vector<engine::GameObject*> ObjectPooler::pooled() const {
    std::vector<engine::GameObject*> out;
    for (const auto& ref : pool)
        if (engine::GameObject* copy = ref.get()) out.push_back(copy);
    return out;
}

}  // namespace game
