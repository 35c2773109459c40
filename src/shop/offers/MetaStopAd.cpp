/*
 * Removes the remove-ads button in two ways. At start it is only deactivated if the store helper
 * already reports the player as ads-free; later, while enabled, it listens for purchases, and
 * either ad-free package destroys the whole game object after one second.
 */
#include "src/shop/offers/MetaStopAd.h"

#include "src/core/events/EventRegister.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaStopAd::start() {
    if (IapHelper::isAdsFree()) gameObject()->setActive(false);
}

void MetaStopAd::onEnable() { EventRegister::StartEventListener<PurchaseSuccessEvent>(this); }
void MetaStopAd::onDisable() { EventRegister::StopEventListener<PurchaseSuccessEvent>(this); }

void MetaStopAd::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBuyRemoveAdPack();
}

void MetaStopAd::OnEvent(PurchaseSuccessEvent event) {
    if (event.packageType == PackageType::AdFree || event.packageType == PackageType::AdFreeBundle) startRoutine(removeLater(this));
}

engine::Routine MetaStopAd::removeLater(MetaStopAd* self) {
    co_await engine::seconds(kRemoveDelaySeconds);
    engine::Object::destroy(self->gameObject());
}

}  // namespace game
