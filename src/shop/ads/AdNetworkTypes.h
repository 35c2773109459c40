#pragma once
// What the ad code shares besides AdFormat: the networks a format's order is written in (one decimal
// digit each), the results an adapter reports, and the optional argument of the show operations.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class AdNetworkId : int { None = 0, Amb = 1, Unt = 2, Rsn = 3, Mx = 4, Cps = 5 };

template <>
struct EnumNameList<AdNetworkId> {
    static constexpr std::array<std::string_view, 6> names{"None", "Amb", "Unt", "Rsn", "Mx", "Cps"};
};

enum class AdCallbackResult : int {
    LoadFailed = 0,     // the message is the network's error text
    LoadSucceeded = 1,
    ShowFailed = 2,     // the message is the error text where the network gives one
    ShowSucceeded = 3,  // for a banner: an impression
    Closed = 4,
    Rewarded = 5,
};

template <>
struct EnumNameList<AdCallbackResult> {
    static constexpr std::array<std::string_view, 6> names{"LoadFailed", "LoadSucceeded", "ShowFailed",
                                                          "ShowSucceeded", "Closed", "Rewarded"};
};

using AdResultCallback = std::function<void(AdCallbackResult result, const std::string& message)>;

// Shows no ad: the manager handles forcedResult at once, as if the adapter had reported it.
struct AdShowExtension {
    AdCallbackResult forcedResult = AdCallbackResult::Closed;
};

}  // namespace game
