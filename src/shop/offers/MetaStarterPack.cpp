/*
 * Forwards a tap to the global canvas, and does nothing without one.
 */
#include "src/shop/offers/MetaStarterPack.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaStarterPack::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBuyStarterPack();
}

}  // namespace game
