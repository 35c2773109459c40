/*
 * Ties a label to two events for as long as it is enabled and asks the main player for the whole
 * coin count each time one arrives. Enabling alone writes nothing.
 */
#include "src/battle/hud/UiIngameGold.h"

#include "engine/resources/TextTable.h"
#include "src/board/player/PlayerMain.h"
#include "src/core/events/EventRegister.h"
#include "src/data/format/NumberFormat.h"

namespace game {

void UiIngameGold::onEnable() {
    EventRegister::StartEventListener<OnGameInitializedEvent>(this);
    EventRegister::StartEventListener<OnIngameGoldUpdated>(this);
}

void UiIngameGold::onDisable() {
    EventRegister::StopEventListener<OnGameInitializedEvent>(this);
    EventRegister::StopEventListener<OnIngameGoldUpdated>(this);
}

void UiIngameGold::refresh() {
    const PlayerMain* player = PlayerMain::instance();
    // Before the player exists the label keeps the text it had.
    if (!player || !textAmount) return;
    textAmount->setText(display::NumberFormat::shortenAmount1M(player->currencyCoinInt(), engine::Texts::get("number.defaultAffix")));
}

}  // namespace game
