/*
 * Draws random offers for the shop and takes payment for them in the run's coins. drawOffer picks
 * a reward type by weight, then an item of that type, then a discount, and adds the price and
 * currency that belong to the type. payWithRunCurrency settles such an offer against the player.
 * The item list, the weights, the prices and the currency rule are all keyed by reward type, so a
 * change to the types has to be carried through them together.
 */
#include "src/events/minigames/BlackMarketRacingDiceHelper.h"

#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "src/board/player/Player.h"
#include "src/ui/toast/Toast.h"

namespace game {

const std::vector<PackageItem>& BlackMarketRacingDiceHelper::listPackageItem() {
    static const std::vector<PackageItem> list = {
        {RewardType::EquipmentAdvancementStone, 2, 0},
        {RewardType::EquipmentEnhancementStone, 5, static_cast<int>(Profession::Luminar)},
        {RewardType::EquipmentEnhancementStone, 5, static_cast<int>(Profession::Vanguard)},
        {RewardType::EquipmentEnhancementStone, 5, static_cast<int>(Profession::Striker)},
        {RewardType::EquipmentEnhancementStone, 5, static_cast<int>(Profession::Arcanist)},
        {RewardType::EquipmentEnhancementStone, 5, static_cast<int>(Profession::Ronin)},
        {RewardType::SummonTicket, 1, 0},
        {RewardType::NormalRelicChestKey, 2, 0},
        {RewardType::SpecialRelicChestKey, 1, 0},
    };
    return list;
}

// Each type weighted here needs at least one entry in listPackageItem, or drawOffer would index an
// empty list. The weights add up to 47, so the advancement stone has a share of 10 in 47.
const WeightedRandomizer<RewardType>& BlackMarketRacingDiceHelper::typeRate() {
    static const WeightedRandomizer<RewardType> rate(std::vector<WeightedObject<RewardType>>{
        {RewardType::EquipmentAdvancementStone, 10},
        {RewardType::EquipmentEnhancementStone, 15},
        {RewardType::SummonTicket, 15},
        {RewardType::NormalRelicChestKey, 5},
        {RewardType::SpecialRelicChestKey, 2},
    });
    return rate;
}

// The weights add up to 34: 20 parts in 34 give no discount and 1 part gives the highest, 40
// percent.
const WeightedRandomizer<float>& BlackMarketRacingDiceHelper::discountRate() {
    static const WeightedRandomizer<float> rate(
        std::vector<WeightedObject<float>>{{0.0f, 20}, {0.1f, 7}, {0.2f, 4}, {0.3f, 2}, {0.4f, 1}});
    return rate;
}

int BlackMarketRacingDiceHelper::getPrice(RewardType type) {
    switch (type) {
        case RewardType::EquipmentAdvancementStone: return 1050;
        case RewardType::EquipmentEnhancementStone: return 1400;
        case RewardType::SummonTicket: return 600;
        case RewardType::NormalRelicChestKey: return 1600;
        case RewardType::SpecialRelicChestKey: return 1200;
        default: return 0;
    }
}

bool BlackMarketRacingDiceHelper::getTypeCurrency(RewardType type) {
    switch (type) {
        case RewardType::EquipmentAdvancementStone:
        case RewardType::EquipmentEnhancementStone:
        case RewardType::NormalRelicChestKey: return true;
        default: return false;
    }
}

RacingDiceOffer BlackMarketRacingDiceHelper::drawOffer() {
    const RewardType type = typeRate().getRandomObject();
    std::vector<PackageItem> ofType;
    for (const PackageItem& item : listPackageItem())
        if (item.rewardType == type) ofType.push_back(item);
    RacingDiceOffer offer;
    // Enhancement stones have five entries, one for each profession listed, so this second, even
    // draw gives each of them 3 of the type's 15 parts.
    offer.item = ofType[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(ofType.size())))];
    offer.discount = discountRate().getRandomObject();
    const float base = static_cast<float>(getPrice(type));
    // A discount of 0.2 on 1400 takes off 280 and leaves 1120.
    offer.price = base - offer.discount * base;
    offer.inCoins = getTypeCurrency(type);
    return offer;
}

bool BlackMarketRacingDiceHelper::payWithRunCurrency(Player& player, const RacingDiceOffer& offer) {
    constexpr float kToastSeconds = 1.5f;
    // The fraction is cut off once, so the check and the charge below use the same whole price.
    const int price = static_cast<int>(offer.price);
    if (!offer.inCoins) {
        engine::Debug::logError("BlackMarketRacingDiceHelper: the run player holds no run diamonds; the offer is not sold");
        Toast::raise(engine::Texts::get("blackMarket.notEnoughRunDiamonds"), kToastSeconds);
        return false;
    }
    // Checked before updateCoin, so a refused offer leaves the balance as it was. A balance equal
    // to the price is enough.
    if (player.coin() < price) {
        Toast::raise(engine::Texts::get("blackMarket.notEnoughRunCoins"), kToastSeconds);
        return false;
    }
    player.updateCoin(-price, true);
    return true;
}

}  // namespace game
