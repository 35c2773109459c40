#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform;
class Scene;

class GameObject : public Object {
public:
    // A new active object in the active scene, or under parent (keeping its local placement at zero).
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a RectTransform, for the UI.
    static GameObject* createUi(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name in any loaded scene, depth first.
    static GameObject* find(std::string_view name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !isDestroyed(); }
    void setActive(bool active);

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "addComponent takes a Component type");
        auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = owned.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) raw->frameHooks_ = Behaviour::frameHooksOf<T>();
        attach(std::move(owned));
        return raw;
    }
    // The existing component of type T, or a new one.
    template <class T>
    T* addUniqueComponent() {
        if (T* existing = getComponent<T>()) return existing;
        return addComponent<T>();
    }

    // Look-ups skip destroyed components. T may be any class, including an interface a component implements.
    // Answers are remembered until the object's components change, so that asking every frame costs a
    // pointer compare rather than a cast per component.
    template <class T>
    T* getComponent() const {
        static_assert(std::is_polymorphic_v<T>, "look-ups take a polymorphic (component or interface) type");
        const void* key = lookupKey<T>();
        for (const Lookup& l : lookups_)
            if (l.key == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (T* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
        lookups_.push_back({key, found});
        return found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        collect(out);
        return out;
    }
    // Self, then descendants depth first; inactive objects are skipped unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachComponentInChildren<T>([&out](T* t) { out.push_back(t); }, includeInactive);
        return out;
    }
    // The same, handed to f one by one with nothing listed on the way.
    template <class T, class F>
    void forEachComponentInChildren(const F& f, bool includeInactive = false) const {
        if (isDestroyed() || (!includeInactive && !activeInHierarchy())) return;
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (T* t = dynamic_cast<T*>(c.get())) f(t);
        for (Transform* child : transform_->children())
            child->gameObject()->forEachComponentInChildren<T>(f, includeInactive);
    }
    // Self, then each parent up to the root.
    template <class T>
    T* getComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* found = t->gameObject()->getComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string name, bool rect);

    void attach(std::unique_ptr<Component> component);
    // One key per looked-up type: the address of a constant of its own.
    template <class T>
    static const void* lookupKey() {
        static const char key = 0;
        return &key;
    }
    struct Lookup {
        const void* key;
        void* found;  // the T* the look-up answered, or null
    };
    mutable std::vector<Lookup> lookups_;
    template <class T>
    void collect(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingFree_ = false;
    bool hooksHeld_ = false;  // made while a builder runs: it wakes when the builder is done
    std::size_t ownerIndex_ = 0;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
template <class T>
std::vector<T*> Component::getComponents() const { return gameObject_->getComponents<T>(); }
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->getComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const { return gameObject_->getComponentInParent<T>(); }

}  // namespace engine
