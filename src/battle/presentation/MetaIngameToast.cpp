/*
 * Registers for both events on enabling and leaves both on disabling, so neither reaches it in
 * between; a boss event is passed on as a toast to the global canvas, if there is one.
 */
#include "src/battle/presentation/MetaIngameToast.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventRegister.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaIngameToast::onEnable() {
    EventRegister::StartEventListener<OnBossSpawnedEvent>(this);
    EventRegister::StartEventListener<OnNewRoundStart>(this);
}

void MetaIngameToast::onDisable() {
    EventRegister::StopEventListener<OnBossSpawnedEvent>(this);
    EventRegister::StopEventListener<OnNewRoundStart>(this);
}

void MetaIngameToast::OnEvent(OnBossSpawnedEvent) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupIngameToast(engine::Texts::get("ingameToast.boss"));
}

}  // namespace game
