#include "src/shop/store/IapHelper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "src/core/events/EventPayloads.h"

namespace game {

PurchasingGoodCache IapHelper::getCachedPurchasingGood() {
    PurchasingGoodCache good;
    good.deserialize(engine::PlayerPrefs::getInt(std::string(kPurchasingGoodKey), 0));
    return good;
}

// Defined beside the store it reads, so that the event vocabulary does not depend on the shop.
void PurchaseSuccessEvent::trigger() {
    EventManager::TriggerEvent(PurchaseSuccessEvent{IapHelper::getCachedPurchasingGood().packageType});
}

}  // namespace game
