#include "src/shop/store/IapHelper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace game {

PurchasingGoodCache IapHelper::getCachedPurchasingGood() {
    PurchasingGoodCache good;
    good.deserialize(engine::PlayerPrefs::getInt(std::string(kPurchasingGoodKey), 0));
    return good;
}

bool IapHelper::checkIsPurchasedNoAds() { return engine::PlayerPrefs::getInt(std::string(kNoAdsKey), 0) != 0; }

void IapHelper::setPurchasedAdFree() {
    engine::PlayerPrefs::setInt(std::string(kNoAdsKey), 1);
    PrefsArrayStore::Save();
}

// Defined beside the store it reads, so that the event vocabulary does not depend on the shop.
void PurchaseSuccessEvent::trigger() {
    EventManager::TriggerEvent(PurchaseSuccessEvent{IapHelper::getCachedPurchasingGood().packageType});
}

}  // namespace game
