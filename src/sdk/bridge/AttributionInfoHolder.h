#pragma once
// The install-attribution record the native SDK reports, handed once to a listener and kept across
// launches under one preference key (written by the callback receiver, read back here).
#include <functional>
#include <optional>

#include "src/sdk/bridge/SdkRecords.h"

namespace game {

class AttributionInfoHolder {
public:
    using Listener = std::function<void(const std::optional<AttributionInfo>&)>;
    static constexpr const char* kPrefsKey = "HalvexSDK_AttributionInfo";

    static AttributionInfoHolder& GetInstance();

    void SetAttributionInfo(const std::optional<AttributionInfo>& info);
    void SetAttributionInfoListener(Listener attributionInfoDelegate);
    std::optional<AttributionInfo> GetAttributionInfo();
    void CallOnce();

private:
    void callListener(const std::optional<AttributionInfo>& info);

    std::optional<AttributionInfo> attributionInfo;
    Listener attributionInfoDelegate;
    bool hasCalledListener = false;
};

}  // namespace game
