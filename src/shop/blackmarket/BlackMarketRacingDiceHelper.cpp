/*
 * Holds the market's constant tables, each built on the first call and returned by reference for
 * the rest of the program. The tables are tied together by RewardType: each kind in the package
 * list also has a weight and a price, so a new kind needs an entry in all three and a decision on
 * its currency.
 */
#include "src/shop/blackmarket/BlackMarketRacingDiceHelper.h"

namespace game {

// The enhancement stone has five entries that differ only in their last number, 1 to 5, but its
// kind has a single weight in typeWeights().
const std::vector<PackageItem>& BlackMarketRacingDiceHelper::listPackageItem() {
    static const std::vector<PackageItem> list{
        {RewardType::EquipmentAdvancementStone, 2, 0}, {RewardType::EquipmentEnhancementStone, 5, 3},
        {RewardType::EquipmentEnhancementStone, 5, 1}, {RewardType::EquipmentEnhancementStone, 5, 5},
        {RewardType::EquipmentEnhancementStone, 5, 4}, {RewardType::EquipmentEnhancementStone, 5, 2},
        {RewardType::SummonTicket, 1, 0},              {RewardType::NormalRelicChestKey, 2, 0},
        {RewardType::SpecialRelicChestKey, 1, 0}};
    return list;
}

// The weights add up to 47, so a draw in proportion to them gives a summon ticket 15 times in 47,
// about 32%, and a special relic key 2 in 47, about 4%.
const WeightedRandomizer<RewardType>& BlackMarketRacingDiceHelper::typeWeights() {
    static const WeightedRandomizer<RewardType> table(std::vector<WeightedObject<RewardType>>{
        {RewardType::EquipmentAdvancementStone, 10}, {RewardType::EquipmentEnhancementStone, 15},
        {RewardType::SummonTicket, 15}, {RewardType::NormalRelicChestKey, 5}, {RewardType::SpecialRelicChestKey, 2}});
    return table;
}

// Discounts are fractions of the price. The weights add up to 34: no discount comes up 20 times in
// 34, about 59%, and 40% off once in 34, about 3%.
const WeightedRandomizer<float>& BlackMarketRacingDiceHelper::discountWeights() {
    static const WeightedRandomizer<float> table(
        std::vector<WeightedObject<float>>{{0.0f, 20}, {0.1f, 7}, {0.2f, 4}, {0.3f, 2}, {0.4f, 1}});
    return table;
}

int BlackMarketRacingDiceHelper::getPrice(RewardType type) {
    switch (type) {
        case RewardType::EquipmentAdvancementStone: return 1050;
        case RewardType::EquipmentEnhancementStone: return 1400;
        case RewardType::NormalRelicChestKey: return 1600;
        case RewardType::SpecialRelicChestKey: return 1200;
        case RewardType::SummonTicket: return 600;
        default: return 0;
    }
}

// False is also the answer for a kind that is not sold, so check for a price of 0 before reading
// it as gems.
bool BlackMarketRacingDiceHelper::getTypeCurrency(RewardType type) {
    return type == RewardType::EquipmentAdvancementStone || type == RewardType::EquipmentEnhancementStone ||
           type == RewardType::NormalRelicChestKey;
}

}  // namespace game
