#pragma once
// The form in which listener classes reach the bus: StartEventListener<T>(this) when their object becomes
// active, StopEventListener<T>(this) when it is deactivated.
#include "src/core/events/EventManager.h"

namespace game {

class EventRegister {
public:
    EventRegister() = delete;

    template <class T>
    static void StartEventListener(IEventListener<T>* caller) {
        EventManager::AddListener<T>(caller);
    }
    template <class T>
    static void StopEventListener(IEventListener<T>* caller) {
        EventManager::RemoveListener<T>(caller);
    }
};

}  // namespace game
