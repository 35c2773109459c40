#pragma once
// The package being bought, kept in the preference store packed into one int so that the purchase's
// success can still name it: extraHigh x 10000 + extraLow x 100 + packageType.
#include "src/core/events/PackageType.h"

namespace game {

struct PurchasingGoodCache {
    PackageType packageType = PackageType::None;
    int extraHigh = 0;
    int extraLow = 0;

    PurchasingGoodCache() = default;
    PurchasingGoodCache(PackageType packageType, int extraHigh, int extraLow)
        : packageType(packageType), extraHigh(extraHigh), extraLow(extraLow) {}

    int serialize() const { return extraHigh * 10000 + extraLow * 100 + static_cast<int>(packageType); }
    // Division and remainder truncate toward zero.
    PurchasingGoodCache& deserialize(int data) {
        packageType = static_cast<PackageType>(data % 100);
        extraHigh = data / 10000;
        extraLow = data % 10000 / 100;
        return *this;
    }
};

}  // namespace game
