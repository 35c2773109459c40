/*
 * Opens the daily deal popup on a click when a canvas exists.
 */
#include "src/shop/offers/DailyDealMeta.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void DailyDealMeta::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupDailyDeal();
}

}  // namespace game
