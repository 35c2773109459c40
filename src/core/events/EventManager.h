#pragma once
// The typed publish and subscribe channel of the running engine's world. TriggerEvent calls, synchronously
// and in registration order, every listener registered for exactly the payload's type, each with its own
// copy of the payload.
//
// Each type's listeners form an engine::ListenerList, so changing a type's list while that type is being
// dispatched is safe: a listener removed before its turn is skipped, one added during the dispatch first
// hears the next raise. Nested raises (of any type) run to their end before the outer dispatch goes on. A
// listener that is an engine object is never called once destroyed, and every listener leaves its lists
// when it is freed (with no engine left, there is nothing to leave).
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/core/events/IEventListener.h"

namespace game {

class EventManager {
public:
    EventManager() = delete;

    template <class T>
    static void AddListener(IEventListener<T>* listener);
    template <class T>
    static void RemoveListener(IEventListener<T>* listener);
    template <class T>
    static void TriggerEvent(T newEvent);

    // How many live listeners hear T, and whether the bus holds an entry for T at all.
    template <class T>
    static std::size_t listenerCount();
    template <class T>
    static bool hasEntry() {
        return listOf(typeid(T)) != nullptr;
    }

private:
    friend class IEventListenerBase;

    struct Entry {
        engine::ListenerId id = 0;
        IEventListenerBase* listener = nullptr;
        void* typed = nullptr;              // the same listener as IEventListener<T>*
        engine::Ref<engine::Object> owner;  // set when the listener is an engine object
        bool ownedByObject = false;

        bool callable() const { return !ownedByObject || owner.get() != nullptr; }
    };
    using Listeners = engine::ListenerList<Entry>;
    struct Lists;  // the per-type lists, held by the world's services

    // The lists of the running world, or null when it has none (nothing is made by asking).
    static Listeners* listOf(std::type_index type);
    static bool HasListener(std::type_index type, const IEventListenerBase* listener);
    static void add(std::type_index type, IEventListenerBase* listener, void* typed);
    static void remove(std::type_index type, const IEventListenerBase* listener);
    static void removeEverywhere(const IEventListenerBase* listener);
    // Drops the type's entry once its list is empty and no walk of it runs.
    static void dropIfEmpty(std::type_index type);

    struct DropWhenDone {
        std::type_index type;
        ~DropWhenDone() { dropIfEmpty(type); }
    };
};

template <class T>
void EventManager::AddListener(IEventListener<T>* listener) {
    if (listener) add(typeid(T), static_cast<IEventListenerBase*>(listener), static_cast<void*>(listener));
}

template <class T>
void EventManager::RemoveListener(IEventListener<T>* listener) {
    if (listener) remove(typeid(T), static_cast<IEventListenerBase*>(listener));
}

template <class T>
void EventManager::TriggerEvent(T newEvent) {
    Listeners* list = listOf(typeid(T));
    if (!list) return;
    DropWhenDone drop{typeid(T)};
    list->forEach([&newEvent](const Entry& entry) {
        if (!entry.callable()) return;
        // Exact: entries of T only ever come from AddListener<T>.
        static_cast<IEventListener<T>*>(entry.typed)->OnEvent(newEvent);
    });
}

template <class T>
std::size_t EventManager::listenerCount() {
    Listeners* list = listOf(typeid(T));
    if (!list) return 0;
    std::size_t n = 0;
    list->forEach([&n](const Entry& e) { n += e.callable() ? 1 : 0; });
    return n;
}

}  // namespace game
