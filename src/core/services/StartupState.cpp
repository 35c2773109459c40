/*
 * Looks the start-up state up through its SingletonSlot, without creating anything.
 */
#include "src/core/services/StartupState.h"

#include "src/core/registries/SingletonSlot.h"

namespace game {

StartupState* StartupState::instance() { return SingletonSlot<StartupState>::instance(); }

}  // namespace game
