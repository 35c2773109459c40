/*
 * Sells the ad-free pack from one row: the click starts the purchase, and the success event brings
 * the dialog and hides the row when that closes. The row listens only while enabled.
 */
#include "src/shop/offers/ILvShopAdFree.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventRegister.h"
#include "src/data/design/VibrationHelper.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void ILvShopAdFree::start() {
    if (textAdFreePackPrice) textAdFreePackPrice->setText(IapHelper::getFormattedLocalizedPrice(PackageType::AdFree));
}

void ILvShopAdFree::onEnable() { EventRegister::StartEventListener<PurchaseSuccessEvent>(this); }
void ILvShopAdFree::onDisable() { EventRegister::StopEventListener<PurchaseSuccessEvent>(this); }

void ILvShopAdFree::onClickButtonBuyAdFreePack() { IapHelper::buyProduct(PackageType::AdFree); }

void ILvShopAdFree::OnEvent(PurchaseSuccessEvent event) {
    // The event is raised for other packages too, and those must not hide this row.
    if (event.packageType != PackageType::AdFree) return;
    VibrationHelper::vibrateHeavy();
    // The dialog may close after the row is gone, so the callback holds a Ref and tests it then.
    engine::Ref<engine::GameObject> row(gameObject());
    auto hide = [row] {
        if (engine::GameObject* go = row.get()) go->setActive(false);
    };
    CanvasGlobal* canvas = CanvasGlobal::instance();
    auto dialog = canvas ? canvas->showDialogOneButton(engine::Texts::get(kDialogTitle), engine::Texts::get(kDialogContent),
                                                       engine::Texts::get(kDialogButton))
                         : nullptr;
    // With no canvas or dialog there is no closing to wait for, so the row is hidden at once.
    if (dialog)
        dialog->setOnClosedListener(hide);
    else
        hide();
}

}  // namespace game
