#pragma once
// The racing-dice black market's fixed tables: the packages it may offer, how often each kind comes up,
// the discounts and their odds, and each kind's base price and currency.
#include <vector>

#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/RewardRecords.h"

namespace game {

class BlackMarketRacingDiceHelper {
public:
    BlackMarketRacingDiceHelper() = delete;

    static const std::vector<PackageItem>& listPackageItem();
    static const WeightedRandomizer<RewardType>& typeWeights();
    static const WeightedRandomizer<float>& discountWeights();
    // 0 for a kind the market does not sell.
    static int getPrice(RewardType type);
    // True for coins, false for gems.
    static bool getTypeCurrency(RewardType type);
};

}  // namespace game
