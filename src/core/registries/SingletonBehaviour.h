#pragma once
// Static access to the one registered component of type T (T derives SingletonBehaviour<T>), through the
// world's SingletonSlot. A persistent singleton is first-wins: the first keeps its slot and survives scene
// loads, and a later copy destroys its whole object at creation. A non-persistent one is last-wins: the
// newest replaces the registered one, which stays alive, unregistered and untold.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/core/registries/SingletonSlot.h"

namespace game {

template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    // Set by the scene builder: keep the first object across scene loads and remove later copies.
    bool isPersistence = false;

    static T* instance() { return SingletonSlot<T>::instance(); }

    // Deriving classes that wake call this first.
    void awake() override { registerSelf(); }

protected:
    SingletonBehaviour() = default;

private:
    void registerSelf() {
        T* self = static_cast<T*>(this);
        if (!isPersistence) {
            SingletonSlot<T>::claim(self, SingletonRule::LastWins);
            return;
        }
        const bool wasRegistered = SingletonSlot<T>::instance() == self;
        if (SingletonSlot<T>::claim(self, SingletonRule::FirstWinsDestroy) && !wasRegistered)
            engine::Object::dontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    }
};

}  // namespace game
