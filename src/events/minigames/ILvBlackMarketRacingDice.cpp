/*
 * Fills one shop row from a package and sells it once. The short setData draws a discount and
 * passes it to the long one, which computes the price and currency that onClickBuy later relies
 * on, so a row must be filled before it can be pressed. A purchase charges the run's player first,
 * then opens the reward list, then locks the row.
 */
#include "src/events/minigames/ILvBlackMarketRacingDice.h"

#include "src/events/results/PopupListPackageReward.h"

#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "src/board/player/Player.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/tables/SmallTables.h"
#include "src/events/minigames/MiniGameArt.h"
#include "src/events/minigames/RunRewards.h"
#include "src/events/minigames/BlackMarketRacingDiceHelper.h"

namespace game {

namespace {
// Indexed by a stone's itemId in nameOf and used as the tail of a text key, so the order must
// follow ids 1 to 5.
constexpr const char* kProfessionNames[] = {"", "Vanguard", "Ronin", "Luminar", "Arcanist", "Striker"};

std::string nameOf(const PackageItem& item) {
    if (item.rewardType == RewardType::EquipmentEnhancementStone) {
        // Ids outside 1 to 5 fall to index 0, which keeps the lookup inside the array; id 3 gives
        // the key minigame.market.profession.Luminar.
        const int id = item.itemId >= 1 && item.itemId <= 5 ? item.itemId : 0;
        return engine::Texts::get(std::string("minigame.market.profession.") + kProfessionNames[id]) +
               engine::Texts::get("minigame.market.stoneSuffix");
    }
    return engine::Texts::get(std::string("minigame.market.") + enumName(item.rewardType));
}

// Into the lobby inventory. False, with nothing changed, for a kind that has no store in this game.
}  // namespace

void ILvBlackMarketRacingDice::setData(const PackageItem& item) {
    setData(item, BlackMarketRacingDiceHelper::discountRate().getRandomObject());
}

void ILvBlackMarketRacingDice::setData(const PackageItem& item, float discount_) {
    packageItem = item;
    MiniGameArt::setPicture(rewardContainer.get(), std::string("minigames/market/") + enumName(item.rewardType));
    if (textName) textName->setText(nameOf(item));
    const float base = static_cast<float>(BlackMarketRacingDiceHelper::getPrice(item.rewardType));
    discount = discount_;
    // A base of 50 with a discount of 0.25 gives 50 - 12.5 = 37.5, which the row shows as 37.
    price = discount == 0 ? base : base - discount * base;
    if (textPrice) textPrice->setText(std::to_string(shownPrice()));
    if (frameSaleOff) frameSaleOff->setActive(discount != 0);
    // Rounded rather than cut, so a product just under a whole number does not lose a percent; 0.3
    // is written as 30.
    if (textSaleOff)
        textSaleOff->setText(CommonUtils::FormatString(engine::Texts::get("minigame.market.saleOff"),
                                                       static_cast<int>(std::lround(discount * 100))));
    isCoinPrice = BlackMarketRacingDiceHelper::getTypeCurrency(item.rewardType);
    if (nodeCurrency) nodeCurrency->setPositive(isCoinPrice);
}

void ILvBlackMarketRacingDice::onClickBuy() {
    if (soldOut_) return;
    Player* player = RunRewards::player();
    const float balance = static_cast<float>(isCoinPrice ? RunRewards::coins() : RunRewards::gems());
    // A missing player ends in the same toast as a short balance, and the row stays on sale.
    if (!player || price > balance) {
        RunRewards::toast(isCoinPrice ? "minigame.market.notEnough.coin" : "minigame.market.notEnough.gem", kToastSeconds);
        return;
    }
    // Coins are charged as the whole number on the label, gems as the unrounded price.
    if (isCoinPrice) player->updateCoin(-shownPrice(), true);
    else player->updateGem(-price, true);
    // The reward list grants what was bought and shows it.
    PopupListPackageReward::show(packageItem, engine::Texts::get("minigame.market.bought"), true);
    // This flag makes later presses return early, even when the row has no button reference to
    // disable.
    soldOut_ = true;
    if (markerSoldOut) markerSoldOut->setActive(true);
    if (buttonBuy) buttonBuy->setInteractable(false);
}

}  // namespace game
