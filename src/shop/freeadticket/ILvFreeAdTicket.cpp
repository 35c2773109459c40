/*
 * Looks up the row's button on awake, unless one is already assigned.
 */
#include "src/shop/freeadticket/ILvFreeAdTicket.h"

#include "engine/core/GameObject.h"

namespace game {

void ILvFreeAdTicket::awake() {
    if (!button) button = gameObject()->getComponentInChildren<engine::Button>();
}

}  // namespace game
