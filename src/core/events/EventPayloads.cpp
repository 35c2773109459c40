#include "src/core/events/EventPayloads.h"

#include "src/shop/store/IapHelper.h"

namespace game {

void PurchaseSuccessEvent::trigger() {
    EventManager::TriggerEvent(PurchaseSuccessEvent{IapHelper::getCachedPurchasingGood().packageType});
}

}  // namespace game
