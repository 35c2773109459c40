#pragma once
// Which of an object's components take part in layout, and as what. The layout pass asks every frame, for
// every object under a layout group, several times over; casting each component each time was most of a
// frame. An object's answer is kept until its components change, seen by their ids so that a component
// freed and another made at the same address is not mistaken for it.
#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

class LayoutRoleCache : public EngineSystem {
public:
    enum Role { Element, Ignorer, Controller, SelfController, Group, RoleCount };
    struct Entry {
        void* role;  // the component as the role's interface
        const Component* component;
        const Behaviour* behaviour;  // null when the component is no behaviour
    };
    struct Roles {
        Ref<GameObject> object;
        std::vector<int> componentIds;
        std::vector<Entry> byRole[RoleCount];
    };

    template <class T>
    static constexpr int roleOf() {
        if constexpr (std::is_same_v<T, ILayoutElement>) return Element;
        else if constexpr (std::is_same_v<T, ILayoutIgnorer>) return Ignorer;
        else if constexpr (std::is_same_v<T, ILayoutController>) return Controller;
        else if constexpr (std::is_same_v<T, ILayoutSelfController>) return SelfController;
        else if constexpr (std::is_same_v<T, ILayoutGroup>) return Group;
        else return -1;
    }

    // go's components in each role, in component order; null while no engine runs. The answer stays valid
    // until the next prune.
    static const Roles* of(const GameObject* go);
    // Forgets objects that are gone; called by the layout pass before it starts.
    static void prune();

private:
    const Roles& lookUp(const GameObject* go);

    std::unordered_map<const GameObject*, Roles> roles_;
    // The last object asked about: the pass asks about one object several times running.
    const GameObject* lastObject_ = nullptr;
    Roles* last_ = nullptr;
    std::size_t pruneAt_ = 1024;
};

}  // namespace engine
