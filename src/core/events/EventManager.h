#pragma once
// The process-wide typed publish and subscribe channel. TriggerEvent calls, synchronously and in registration
// order, every listener registered for exactly the payload's type, each with its own copy of the payload.
//
// Changing a type's list while that type is being dispatched is safe: a listener removed before its turn is
// skipped, one added during the dispatch first hears the next raise. Nested raises (of any type) run to their
// end before the outer dispatch goes on. A listener that is an engine object is never called once destroyed,
// and every listener leaves its lists when it is freed.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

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
        return listsByType().count(typeid(T)) != 0;
    }

private:
    friend class IEventListenerBase;

    struct Entry {
        IEventListenerBase* listener = nullptr;  // null once removed during a dispatch
        void* typed = nullptr;                   // the same listener as IEventListener<T>*
        engine::Ref<engine::Object> owner;       // set when the listener is an engine object
        bool ownedByObject = false;

        bool live() const { return listener && (!ownedByObject || owner.get() != nullptr); }
    };
    struct ListenerList {
        std::vector<Entry> entries;
        int dispatchDepth = 0;
        bool hasGaps = false;
    };
    using Lists = std::unordered_map<std::type_index, std::unique_ptr<ListenerList>>;

    static Lists& listsByType();
    static ListenerList* listOf(std::type_index type);
    static bool HasListener(std::type_index type, const IEventListenerBase* listener);
    static void add(std::type_index type, IEventListenerBase* listener, void* typed);
    static void remove(std::type_index type, const IEventListenerBase* listener);
    static void removeEverywhere(const IEventListenerBase* listener);
    // Drops removed entries, and the type's entry once empty, when no dispatch of the type is running.
    static void compact(std::type_index type);

    class DispatchScope;
};

class EventManager::DispatchScope {
public:
    DispatchScope(std::type_index type, ListenerList& list) : type_(type), list_(list) { ++list_.dispatchDepth; }
    ~DispatchScope() {
        if (--list_.dispatchDepth == 0) compact(type_);
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    std::type_index type_;
    ListenerList& list_;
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
    ListenerList* list = listOf(typeid(T));
    if (!list) return;
    DispatchScope scope(typeid(T), *list);
    // Listeners added during this walk land beyond `count`; removed ones read as gaps.
    const std::size_t count = list->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = list->entries[i];
        if (!entry.live()) continue;
        // Exact: entries of T only ever come from AddListener<T>. Read before the call, which may grow the list.
        auto* listener = static_cast<IEventListener<T>*>(entry.typed);
        listener->OnEvent(newEvent);
    }
}

template <class T>
std::size_t EventManager::listenerCount() {
    ListenerList* list = listOf(typeid(T));
    if (!list) return 0;
    std::size_t n = 0;
    for (const Entry& e : list->entries)
        if (e.live()) ++n;
    return n;
}

}  // namespace game
