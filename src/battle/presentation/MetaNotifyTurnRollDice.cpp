/*
 * Listens for roll announcements while enabled and passes each one to the notice panel looked up
 * at start, choosing the wording by who rolls.
 */
#include "src/battle/presentation/MetaNotifyTurnRollDice.h"

#include "engine/resources/TextTable.h"
#include "src/battle/presentation/PanelNotifyTurnRollDice.h"
#include "src/board/player/Player.h"
#include "src/core/events/EventRegister.h"

namespace game {

void MetaNotifyTurnRollDice::start() { panel_ = PanelNotifyTurnRollDice::instance(); }

void MetaNotifyTurnRollDice::onEnable() { EventRegister::StartEventListener<OnPlayerRollDice>(this); }

void MetaNotifyTurnRollDice::onDisable() { EventRegister::StopEventListener<OnPlayerRollDice>(this); }

void MetaNotifyTurnRollDice::OnEvent(OnPlayerRollDice e) {
    PanelNotifyTurnRollDice* panel = panel_.get();
    if (!panel) return;
    // An announcement whose player is gone is worded as a bot's roll, since only a live main
    // player gets the main text.
    const Player* player = e.player.get();
    panel->show(engine::Texts::get(player && player->isMain() ? "run.notice.rollMain" : "run.notice.rollBot"));
}

}  // namespace game
