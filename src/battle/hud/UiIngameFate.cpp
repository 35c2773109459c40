/*
 * Listens while enabled and, at either event, reads the count afresh from the main player. The
 * event itself serves only as a signal, so a missed one costs nothing once the next arrives.
 */
#include "src/battle/hud/UiIngameFate.h"

#include "engine/resources/TextTable.h"
#include "src/board/player/PlayerMain.h"
#include "src/core/events/EventRegister.h"
#include "src/data/format/NumberFormat.h"

namespace game {

void UiIngameFate::onEnable() {
    EventRegister::StartEventListener<OnGameInitializedEvent>(this);
    EventRegister::StartEventListener<OnIngameFateCardUpdatedEvent>(this);
}

void UiIngameFate::onDisable() {
    EventRegister::StopEventListener<OnGameInitializedEvent>(this);
    EventRegister::StopEventListener<OnIngameFateCardUpdatedEvent>(this);
}

void UiIngameFate::refresh() {
    const PlayerMain* player = PlayerMain::instance();
    // Without a player or a label it writes nothing, and the label keeps its last text.
    if (!player || !textValue) return;
    const std::string& affix = engine::Texts::get("number.defaultAffix");
    textValue->setText(display::NumberFormat::formatNumber(static_cast<float>(player->currencyFateCard()), affix, affix));
}

}  // namespace game
