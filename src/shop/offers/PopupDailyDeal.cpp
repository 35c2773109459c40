#include "src/shop/offers/PopupDailyDeal.h"

namespace game {

void PopupDailyDeal::onEnable() {
    Popup::onEnable();
    // A reused window may be shown on a later day than it was made.
    if (panelDailyDeal) panelDailyDeal->refresh();
}

}  // namespace game
