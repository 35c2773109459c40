#include "src/sdk/bridge/HalvexBridgeHolder.h"

#include "src/sdk/bridge/HalvexAndroidBridge.h"

namespace game {

IHalvexSDKPlatform& HalvexBridgeHolder::platform() {
    static IHalvexSDKPlatform* const made = createPlatform();
    return *made;
}

IHalvexSDKPlatform* HalvexBridgeHolder::createPlatform() { return new HalvexAndroidBridge(); }

}  // namespace game
