#pragma once
// Keeps deactivated copies of one template as children of its object, so showing one more costs no new object.
// ObjectPooler holds the idle copies only, last in first out: a pull hands the last idle copy out (or makes a
// new one when none is idle) and a push takes it back. A copy is held by weak handle, so one destroyed by its
// user is never handed out again.
#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class PoolError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ObjectPooler : public engine::Behaviour {
public:
    // Set by the scene builder: what copies are made from (`template` is a C++ keyword), and how many up front.
    engine::TemplateBuilder objectTemplate;
    int initSize = 5;

    // The creation step: makes initSize copies.
    void awake() override { initPool(); }

    virtual void pushObject(engine::GameObject* obj);
    // Throws PoolError, naming the pooler, when a new copy is needed and there is no template.
    virtual engine::GameObject* pullObject(bool alsoSetActive);
    virtual void initPool();
    virtual engine::GameObject* pullObject() { return pullObject(false); }

    engine::GameObject* pullObjectNSetPosition(engine::Vector3 position, bool alsoSetActive);
    // Under parent, or under the pooler when parent is absent.
    engine::GameObject* pullObjectNSetPositionParent(engine::Vector3 position, engine::Transform* parent,
                                                     bool alsoSetActive);

    template <class T>
    T* pullCastedObject(bool alsoSetActive) {
        return pullObject(alsoSetActive)->getComponent<T>();
    }
    template <class T>
    T* pullCastedObjectNSetPosition(engine::Vector3 position, bool alsoSetActive) {
        return pullObjectNSetPosition(position, alsoSetActive)->getComponent<T>();
    }
    // Under parent itself: an absent parent puts the copy at the top level of the scene.
    template <class T>
    T* pullCastedObjectNSetPositionAndParent(engine::Vector3 position, engine::Transform* parent, bool alsoSetActive) {
        engine::GameObject* copy = pullObject(false);
        copy->transform()->setPosition(position);
        copy->transform()->setParent(parent, true);
        copy->setActive(alsoSetActive);
        return copy->getComponent<T>();
    }

    // Switches the template: destroys the listed copies and makes initSize new ones.
    void setTemplate(engine::TemplateBuilder templateBuilder);

    // The listed copies that still exist, in list order.
    std::vector<engine::GameObject*> pooled() const;

protected:
    engine::GameObject* makeCopy();

    std::vector<engine::Ref<engine::GameObject>> pool;
};

}  // namespace game
