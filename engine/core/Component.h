#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a GameObject. Look-ups take any type, concrete or interface.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // This component as a Behaviour, or nullptr. A flag rather than a dynamic_cast: deliveries ask it of
    // every component of an object. Defined in Behaviour.h.
    Behaviour* asBehaviour();
    const Behaviour* asBehaviour() const;

protected:
    Component() = default;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Engine;
    friend class UiBehaviour;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, which the object keeps for life
    bool isBehaviour_ = false;
    bool isUi_ = false;
};

}  // namespace engine
