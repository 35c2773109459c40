#pragma once
// The bought flag of each starter-pack tier, in the preference store.
#include <string_view>

#include "src/core/events/PackageType.h"

namespace game {

class StarterPackHelper {
public:
    static constexpr std::string_view kBoughtKeyFormat = "StarterPack_Bought_{0}";

    StarterPackHelper() = delete;

    static bool isStarterTier(PackageType type) {
        return type == PackageType::StartnerPackBasic || type == PackageType::StartnerPackAdvanced ||
               type == PackageType::StartnerPackPremium;
    }
    static bool getIsPurchasedStartnerPack(PackageType type);
    static void setPurchasedStartnerPack(PackageType type);
};

}  // namespace game
