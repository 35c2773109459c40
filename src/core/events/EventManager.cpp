#include "src/core/events/EventManager.h"

#include <vector>

#include "src/core/services/GameServices.h"

namespace game {

struct EventManager::Lists {
    std::unordered_map<std::type_index, std::unique_ptr<Listeners>> byType;
};

IEventListenerBase::~IEventListenerBase() {
    if (registrations_ > 0) EventManager::removeEverywhere(this);
}

EventManager::Listeners* EventManager::listOf(std::type_index type) {
    GameServices* services = GameServices::find();
    Lists* lists = services ? services->peek<Lists>() : nullptr;
    if (!lists) return nullptr;
    auto it = lists->byType.find(type);
    return it == lists->byType.end() ? nullptr : it->second.get();
}

bool EventManager::HasListener(std::type_index type, const IEventListenerBase* listener) {
    Listeners* list = listOf(type);
    return list && list->contains([listener](const Entry& e) { return e.listener == listener; });
}

void EventManager::add(std::type_index type, IEventListenerBase* listener, void* typed) {
    auto& slot = GameServices::current().get<Lists>().byType[type];
    if (!slot) slot = std::make_unique<Listeners>();
    if (HasListener(type, listener)) return;
    Entry entry;
    entry.listener = listener;
    entry.typed = typed;
    if (auto* object = dynamic_cast<engine::Object*>(listener)) {
        entry.owner = object;
        entry.ownedByObject = true;
    }
    const engine::ListenerId id = slot->add(entry);
    slot->find([listener](const Entry& e) { return e.listener == listener; })->id = id;
    ++listener->registrations_;
}

void EventManager::remove(std::type_index type, const IEventListenerBase* listener) {
    Listeners* list = listOf(type);
    if (!list) return;
    Entry* entry = list->find([listener](const Entry& e) { return e.listener == listener; });
    if (!entry) return;
    --entry->listener->registrations_;
    list->remove(entry->id);
    dropIfEmpty(type);
}

void EventManager::removeEverywhere(const IEventListenerBase* listener) {
    GameServices* services = GameServices::find();
    Lists* lists = services ? services->peek<Lists>() : nullptr;
    if (!lists) return;
    std::vector<std::type_index> types;
    for (const auto& [type, list] : lists->byType)
        if (list->contains([listener](const Entry& e) { return e.listener == listener; })) types.push_back(type);
    for (std::type_index type : types) remove(type, listener);
}

void EventManager::dropIfEmpty(std::type_index type) {
    Listeners* list = listOf(type);
    if (!list || !list->empty() || list->walking()) return;
    GameServices::current().get<Lists>().byType.erase(type);
}

}  // namespace game
