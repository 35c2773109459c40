#pragma once
// The details of one ad event, inside SimpleAdCallbackInfo. Its JSON keys are its field names.
#include <map>
#include <optional>
#include <string>

#include "engine/platform/Json.h"

namespace game {

struct CallbackInfo {
    double revenue = 0;
    std::optional<std::string> networkFirmId;
    std::optional<std::string> networkPlacement;
    std::optional<std::string> adSourceId;

    double GetRevenue() const { return revenue; }
    const std::optional<std::string>& GetNetworkFirmId() const { return networkFirmId; }
    const std::optional<std::string>& GetNetworkPlacement() const { return networkPlacement; }
    const std::optional<std::string>& GetAdSourceId() const { return adSourceId; }
    std::map<std::string, std::string> GetAdditionInfo() const { return {}; }
};
ENGINE_JSON_RECORD(CallbackInfo, revenue, networkFirmId, networkPlacement, adSourceId)

}  // namespace game
