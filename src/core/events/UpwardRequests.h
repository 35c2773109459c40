#pragma once
// Requests that code raises for a level above it, which it cannot include: whoever stands above hears them.
#include "src/core/events/EventManager.h"

namespace game {

// Turns the run's die's taps on or off, from the battles and the run's player below the board.
struct DiceRaycastRequest {
    bool isActive = false;
    static void trigger(bool isActive) { EventManager::TriggerEvent(DiceRaycastRequest{isActive}); }
};

// The resource counters' tap: the lobby shows its shop page.
struct OpenShopPageRequest {
    static void trigger() { EventManager::TriggerEvent(OpenShopPageRequest{}); }
};

}  // namespace game
