#pragma once
// The fixed tables of the racing-dice board's own black market: its 9 possible offers, the weights of their
// types and of their discounts, and each type's base price and currency. It stores nothing; the market
// draws new offers at every opening.
#include <vector>

#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class Player;

// One drawn offer of the racing-dice market.
struct RacingDiceOffer {
    PackageItem item;
    float discount = 0;
    // Shown as its integer part.
    float price = 0;
    // Paid in run coins, else in run diamonds.
    bool inCoins = false;
};

class BlackMarketRacingDiceHelper {
public:
    BlackMarketRacingDiceHelper() = delete;

    static const std::vector<PackageItem>& listPackageItem();
    static const WeightedRandomizer<RewardType>& typeRate();
    static const WeightedRandomizer<float>& discountRate();

    // 0 for a type outside the table.
    static int getPrice(RewardType type);
    // True: run coins; false: run diamonds (also for a type outside the table).
    static bool getTypeCurrency(RewardType type);

    // A type, one offer of it, a discount; price = base - discount x base in single precision.
    static RacingDiceOffer drawOffer();
    // Takes the offer's price from the run's player; false, with the short currency's toast, when the
    // balance is short. The run player keeps no run diamonds yet, so an offer priced in them is refused.
    static bool payWithRunCurrency(Player& player, const RacingDiceOffer& offer);
};

}  // namespace game
