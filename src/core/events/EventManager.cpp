#include "src/core/events/EventManager.h"

#include <algorithm>

namespace game {

IEventListenerBase::~IEventListenerBase() {
    if (registrations_ > 0) EventManager::removeEverywhere(this);
}

EventManager::Lists& EventManager::listsByType() {
    // Never freed: listeners freed during static destruction must still find the bus.
    static Lists* lists = new Lists();
    return *lists;
}

EventManager::ListenerList* EventManager::listOf(std::type_index type) {
    Lists& lists = listsByType();
    auto it = lists.find(type);
    return it == lists.end() ? nullptr : it->second.get();
}

bool EventManager::HasListener(std::type_index type, const IEventListenerBase* listener) {
    ListenerList* list = listOf(type);
    if (!list) return false;
    return std::any_of(list->entries.begin(), list->entries.end(),
                       [listener](const Entry& e) { return e.listener == listener; });
}

void EventManager::add(std::type_index type, IEventListenerBase* listener, void* typed) {
    Lists& lists = listsByType();
    auto& slot = lists[type];
    if (!slot) slot = std::make_unique<ListenerList>();
    if (HasListener(type, listener)) return;
    Entry entry;
    entry.listener = listener;
    entry.typed = typed;
    if (auto* object = dynamic_cast<engine::Object*>(listener)) {
        entry.owner = object;
        entry.ownedByObject = true;
    }
    slot->entries.push_back(entry);
    ++listener->registrations_;
}

void EventManager::remove(std::type_index type, const IEventListenerBase* listener) {
    ListenerList* list = listOf(type);
    if (!list) return;
    auto it = std::find_if(list->entries.begin(), list->entries.end(),
                           [listener](const Entry& e) { return e.listener == listener; });
    if (it == list->entries.end()) return;
    --it->listener->registrations_;
    if (list->dispatchDepth > 0) {
        // The running walk indexes the list: leave a gap and close it when the walk ends.
        it->listener = nullptr;
        it->typed = nullptr;
        list->hasGaps = true;
        return;
    }
    list->entries.erase(it);
    if (list->entries.empty()) listsByType().erase(type);
}

void EventManager::removeEverywhere(const IEventListenerBase* listener) {
    std::vector<std::type_index> types;
    for (const auto& [type, list] : listsByType())
        for (const Entry& e : list->entries)
            if (e.listener == listener) types.push_back(type);
    for (std::type_index type : types) remove(type, listener);
}

void EventManager::compact(std::type_index type) {
    ListenerList* list = listOf(type);
    if (!list || list->dispatchDepth > 0) return;
    if (list->hasGaps) {
        std::erase_if(list->entries, [](const Entry& e) { return e.listener == nullptr; });
        list->hasGaps = false;
    }
    if (list->entries.empty()) listsByType().erase(type);
}

}  // namespace game
