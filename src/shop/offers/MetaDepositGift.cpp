/*
 * Keeps the count behind the lobby button's red dot. The count is a cached number, taken once
 * initialization completes, or at once when there is no StartupState, and again after the window
 * closes.
 */
#include "src/shop/offers/MetaDepositGift.h"

#include "engine/core/Ref.h"
#include "src/shop/offers/DepositGiftHelper.h"
#include "src/core/services/StartupState.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaDepositGift::start() {
    StartupState* init = StartupState::instance();
    if (!init) {
        refreshNotification();
        return;
    }
    // The callback may run after this button is gone, so it holds a Ref and checks it before use.
    engine::Ref<MetaDepositGift> self(this);
    init->waitForInitializationComplete([self] {
        if (MetaDepositGift* meta = self.get()) meta->refreshNotification();
    });
}

void MetaDepositGift::refreshNotification() { countReadyToClaim = DepositGiftHelper::countReadyToClaim(); }

void MetaDepositGift::onClick() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Popup* popup = canvas ? canvas->showPopupDepositGift() : nullptr;
    if (!popup) return;
    engine::Ref<MetaDepositGift> self(this);
    popup->setOnClosedListener([self] {
        if (MetaDepositGift* meta = self.get()) meta->refreshNotification();
    });
}

}  // namespace game
