/*
 * Opens the forge window on the global canvas, and returns null without one.
 */
#include "src/lobby/progression/PopupForge.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupForge* PopupForge::show() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    return canvas ? canvas->showPopup<PopupForge>() : nullptr;
}

}  // namespace game
