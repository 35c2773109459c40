#pragma once
// Store packages sold a number of times per period. A purchase uses its step exactly once, whether or not
// a row showing that package's limit is alive when the store answers: a live row counts its own package's
// purchases, the grant counts those that no row hears.
#include <vector>

#include "src/core/events/PackageType.h"
#include "src/data/timed/TimedRewardId.h"

namespace game {

class IapPurchaseLimits {
public:
    // The counter of a store package sold with a limit; None for one sold without.
    static TimedRewardId counterOf(PackageType type);
    // A live row registers its own package field, read at each grant; it stays the row's until removed.
    static void addRow(const PackageType* rowPackage);
    static void removeRow(const PackageType* rowPackage);
    // At the grant, before the purchase event: counts the step of a limited package that no live row
    // of that package will count. Returns whether it counted.
    static bool countUnheardPurchase(PackageType type);

private:
    static std::vector<const PackageType*>& rows();
};

}  // namespace game
