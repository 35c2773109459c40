/*
 * Pairs adding and removing the relic listener with enable and disable, so a disabled title gets
 * no events.
 */
#include "src/lobby/collections/UiTitleRelicCount.h"

#include "src/core/events/EventManager.h"

namespace game {

void UiTitleRelicCount::onEnable() { EventManager::AddListener<OnRelicDataChanged>(this); }

void UiTitleRelicCount::onDisable() { EventManager::RemoveListener<OnRelicDataChanged>(this); }

}  // namespace game
