#pragma once
// Small operations on scene objects used all over the game: delayed calls owned by a behaviour, switching
// objects on and off, transparency, text writers, random offsets and interface look-ups.
#include <concepts>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"

namespace engine {
class Graphic;
class SpriteRenderer;
}

namespace game {

class ButtonText;
class IMarkerManager;

enum class Dimension { TwoD = 0, ThreeD = 1 };

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // Waits delay seconds of game time on behaviour, then calls action when set. Deactivating or destroying the
    // behaviour's object first cancels the call; stop the returned routine to cancel it by hand.
    static engine::RoutineHandle invokeDelayed(engine::Behaviour* behaviour, float delay, std::function<void()> action);
    // The action runs on a later frame, never at once.
    static engine::RoutineHandle invokeDelayedOneFrame(engine::Behaviour* behaviour, std::function<void()> action);

    static void setActiveTrue(engine::GameObject* go);
    static void setActiveFalse(engine::GameObject* go);
    static void setActiveAll(std::span<engine::GameObject* const> listGo, bool isActive);

    static void setAlpha(engine::SpriteRenderer* graphic, float alpha);
    static void setAlpha(engine::Graphic* graphic, float alpha);
    static engine::Color withAlpha(engine::Color color, float alpha) { return color.withAlpha(alpha); }

    // One draw, between -range and range inclusive.
    static float getRandomSignedNumber(float range);
    // x then y drawn in [-radius, radius]; z too (a third draw) only for ThreeD.
    static engine::Vector3 getRandomOffsetPosition(float radius, Dimension dimension);

    // The first character upper-cased; the empty text comes back as it is.
    static std::string FirstCharToUpper(const std::string& input);

    // The world text of gObj, else of its first active descendant that has one, gets content.
    static void trySetText(engine::GameObject* gObj, const std::string& content);
    // The same with interface texts.
    static void trySetTextUi(engine::GameObject* gObj, const std::string& content);
    // The second (third) interface text of the button's object and its active descendants, in hierarchy
    // order, gets text; with fewer texts nothing changes.
    // Templates only so that the widget types stay declared, not included, here: core sits below the UI.
    template <std::same_as<ButtonText> B>
    static void setTextSecondary(B* buttonText, const std::string& text) {
        setNthText(buttonText, 1, text);
    }
    template <std::same_as<ButtonText> B>
    static void setTextTertiary(B* buttonText, const std::string& text) {
        setNthText(buttonText, 2, text);
    }

    template <std::same_as<IMarkerManager> M = IMarkerManager>
    static M* getMarkerManager(const engine::GameObject* gObj) {
        M* output = nullptr;
        tryGetInterface<M>(gObj, output);
        return output;
    }
    template <std::same_as<IMarkerManager> M>
    static bool tryGetMarkerManager(const engine::GameObject* gObj, M*& output) {
        return tryGetInterface<M>(gObj, output);
    }

    // Behaviour components of gObj that implement the interface T, in component order. T must be an
    // interface (a polymorphic class that is no engine object); anything else throws std::invalid_argument.
    template <class T>
    static std::vector<T*> GetInterfaces(const engine::GameObject* gObj) {
        requireInterface<T>();
        std::vector<T*> out;
        if constexpr (isInterface<T>()) collectInterfaces(gObj, out);
        return out;
    }
    // gObj's own first, then its active descendants depth first in hierarchy order.
    template <class T>
    static std::vector<T*> GetInterfacesInChildren(const engine::GameObject* gObj) {
        requireInterface<T>();
        std::vector<T*> out;
        if constexpr (isInterface<T>()) collectInterfacesInChildren(gObj, out, true);
        return out;
    }
    template <class T>
    static T* GetInterface(const engine::GameObject* gObj) {
        std::vector<T*> all = GetInterfaces<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static T* GetInterfaceInChildren(const engine::GameObject* gObj) {
        std::vector<T*> all = GetInterfacesInChildren<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static bool tryGetInterface(const engine::GameObject* gObj, T*& t) {
        t = GetInterface<T>(gObj);
        return t != nullptr;
    }

    template <class T>
    static T* addUniqueComponent(engine::GameObject* go) {
        return go->addUniqueComponent<T>();
    }

private:
    // The n-th interface text of the object and its active descendants, in hierarchy order, gets text.
    static void setNthText(engine::Component* owner, std::size_t n, const std::string& text);
    template <class T>
    static constexpr bool isInterface() {
        return std::is_polymorphic_v<T> && !std::is_base_of_v<engine::Object, T>;
    }
    template <class T>
    static void requireInterface() {
        if constexpr (!isInterface<T>())
            throw std::invalid_argument(std::string("interface look-up needs an interface type, not ") +
                                        typeid(T).name());
    }
    template <class T>
    static void collectInterfaces(const engine::GameObject* gObj, std::vector<T*>& out) {
        if (!gObj) return;
        for (const auto& component : gObj->components()) {
            if (component->isDestroyed()) continue;
            if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get()))
                if (T* t = dynamic_cast<T*>(behaviour)) out.push_back(t);
        }
    }
    template <class T>
    static void collectInterfacesInChildren(const engine::GameObject* gObj, std::vector<T*>& out, bool self) {
        if (!gObj || gObj->isDestroyed() || (!self && !gObj->activeInHierarchy())) return;
        collectInterfaces(gObj, out);
        for (engine::Transform* child : gObj->transform()->children())
            collectInterfacesInChildren(child->gameObject(), out, false);
    }
};

}  // namespace game
