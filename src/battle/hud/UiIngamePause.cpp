/*
 * Passes the tap to the global canvas; without one it does nothing.
 */
#include "src/battle/hud/UiIngamePause.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void UiIngamePause::onClick() {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->showPopupGamePaused();
}

}  // namespace game
