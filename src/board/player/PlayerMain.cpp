/*
 * Claims the PlayerMain singleton slot when the player awakes and turns its resource hook into a
 * PlayerResourceUpdatedEvent.
 */
#include "src/board/player/PlayerMain.h"

#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"

namespace game {

void PlayerMain::awake() {
    Player::awake();
    SingletonSlot<PlayerMain>::claim(this, SingletonRule::LastWins);
}

void PlayerMain::onResourceUpdated() { EventManager::TriggerEvent(PlayerResourceUpdatedEvent{}); }

}  // namespace game
