/*
 * Adds the diamond event to the base counter's enabling and disabling, which these overrides must
 * call themselves to keep it working.
 */
#include "src/battle/hud/UiInGameDiamond.h"

#include "src/core/events/EventRegister.h"

namespace game {

void UiInGameDiamond::onEnable() {
    UiIngameCounter<UiInGameDiamond>::onEnable();
    EventRegister::StartEventListener<UpdateUiInGameDiamond>(this);
}

void UiInGameDiamond::onDisable() {
    UiIngameCounter<UiInGameDiamond>::onDisable();
    EventRegister::StopEventListener<UpdateUiInGameDiamond>(this);
}

}  // namespace game
