/*
 * Opens the play-mode window through the global canvas, or returns null when there is no canvas.
 */
#include "src/lobby/stages/PopupSelectPlayMode.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupSelectPlayMode* PopupSelectPlayMode::show() {
    CanvasGlobal* global = CanvasGlobal::instance();
    return global ? global->showPopup<PopupSelectPlayMode>() : nullptr;
}

}  // namespace game
