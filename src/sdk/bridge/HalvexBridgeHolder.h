#pragma once
// The one place that picks the SDK platform. The bridge holds no state but its class name, so one
// instance serves every world of the process (the only static here, and immutable once made).
#include "src/sdk/bridge/IHalvexSDKPlatform.h"

namespace game {

class HalvexBridgeHolder {
public:
    HalvexBridgeHolder() = delete;
    static IHalvexSDKPlatform& platform();

private:
    static IHalvexSDKPlatform* createPlatform();
};

}  // namespace game
