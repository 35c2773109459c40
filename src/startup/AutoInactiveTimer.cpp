/*
 * Each activation schedules one delayed call that deactivates the game object holding this
 * component.
 */
#include "src/startup/AutoInactiveTimer.h"

#include "engine/core/GameObject.h"
#include "src/core/components/ComponentExtensions.h"

namespace game {

void AutoInactiveTimer::onEnable() {
    ComponentExtensions::invokeDelayed(this, time, [this] { gameObject()->setActive(false); });
}

}  // namespace game
