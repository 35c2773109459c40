/*
 * Empties the four format callbacks on destroy, and delivers a result through a local copy, so the
 * running callback survives its own slot being replaced.
 */
#include "src/shop/ads/AdNetworkAdapter.h"

namespace game {

void AdNetworkAdapter::destroy() {
    interstitialCallback = nullptr;
    rewardedCallback = nullptr;
    bannerCallback = nullptr;
    appOpenCallback = nullptr;
}

void AdNetworkAdapter::report(const AdResultCallback& callback, AdCallbackResult result, const std::string& message) {
    if (!callback) return;
    AdResultCallback keep = callback;  // the callee may re-initialise the format
    keep(result, message);
}

}  // namespace game
