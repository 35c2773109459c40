/*
 * Switches heart objects on or off by comparing their place in the row with the player's fate card
 * count.
 */
#include "src/battle/hud/UiPlayerHeart.h"

#include "src/board/player/PlayerMain.h"
#include "src/core/events/EventRegister.h"

namespace game {

void UiPlayerHeart::onEnable() { EventRegister::StartEventListener<OnPlayerHeartUpdatedEvent>(this); }

void UiPlayerHeart::onDisable() { EventRegister::StopEventListener<OnPlayerHeartUpdatedEvent>(this); }

void UiPlayerHeart::refresh() {
    const PlayerMain* player = PlayerMain::instance();
    if (!player) return;
    const int lit = player->currencyFateCard();
    // With 2 cards and 3 hearts, places 0 and 1 light and 2 goes dark.
    for (std::size_t i = 0; i < listHeart.size(); ++i)
        if (engine::GameObject* heart = listHeart[i].get()) heart->setActive(static_cast<int>(i) < lit);
}

}  // namespace game
