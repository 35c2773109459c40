#include "src/board/run/GcQuorl.h"

#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"

namespace game {

void GcQuorl::pause() {
    isPaused_ = true;
    EventManager::TriggerEvent(OnGameplayPauseEvent{true});
}

void GcQuorl::resume() {
    isPaused_ = false;
    EventManager::TriggerEvent(OnGameplayPauseEvent{false});
}

}  // namespace game
