/*
 * Shows the length of the defence and starts it. The time is written both at start and in setData,
 * so it appears with or without a caller's data. Attacking closes the window before the battle is
 * requested.
 */
#include "src/events/battles/PopupDefensiveCombat.h"

#include <string>

#include "engine/resources/TextTable.h"
#include "src/battle/BattleType.h"
#include "src/battle/GcBattle.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupDefensiveCombat::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
    writeTime();
}

void PopupDefensiveCombat::writeTime() {
    if (textTimeBattle) textTimeBattle->setText(std::to_string(TIME_BATTLE) + engine::Texts::get("battleEvent.secondsSuffix"));
}

void PopupDefensiveCombat::onClick() {
    // Keeps a second tap during closing from starting another battle.
    if (attacked_) return;
    attacked_ = true;
    Close();
    GcBattle::fight(0, {}, false, TIME_BATTLE, BattleType::DefensiveCombat);
}

void PopupDefensiveCombat::onPopupAction(PopupAction action) {
    if (action == PopupAction::PreClose && buttonAttack) buttonAttack->setInteractable(false);
    // Runs after any close, whether or not an attack was started.
    if (action == PopupAction::Closed && callback) callback();
}

PopupDefensiveCombat* CanvasGlobal::showPopupDefensiveCombat(std::function<void()> callback) {
    PopupDefensiveCombat* popup = showPopup<PopupDefensiveCombat>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

}  // namespace game
