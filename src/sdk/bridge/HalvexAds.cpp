/*
 * Supplies the ads facade from the current services, built over the bridge holder's platform.
 */
#include "src/sdk/bridge/HalvexAds.h"

#include "src/core/services/GameServices.h"
#include "src/sdk/bridge/HalvexBridgeHolder.h"

namespace game {

HalvexAds& HalvexAdsHolder::instance() {
    return GameServices::current().get<HalvexAds>([] { return std::make_unique<HalvexAds>(HalvexBridgeHolder::platform()); });
}

}  // namespace game
