#pragma once
// Static access to the one registered component of type T (T derives SingletonBehaviour<T>). The instance is
// held as a weak handle: it reads absent from the moment its object is destroyed, and the next object of T
// that wakes registers itself in its place.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    // Set by the scene builder: keep the first object across scene loads and remove later copies.
    bool isPersistence = false;

    static T* instance() { return registered().get(); }

    // Deriving classes that wake call this first.
    void awake() override { registerSelf(); }

protected:
    SingletonBehaviour() = default;

private:
    static engine::Ref<T>& registered() {
        static engine::Ref<T> ref;
        return ref;
    }

    void registerSelf() {
        T* self = static_cast<T*>(this);
        engine::Ref<T>& slot = registered();
        if (!isPersistence) {
            // The earlier object stays alive, unregistered and untold.
            slot = self;
            return;
        }
        T* current = slot.get();
        if (!current) {
            slot = self;
            engine::Object::dontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
        } else if (current != self) {
            engine::Object::destroy(gameObject());
        }
    }
};

}  // namespace game
