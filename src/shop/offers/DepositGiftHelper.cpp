/*
 * Keeps the deposit total and one claimed flag per tier in the preference store, next to a fixed
 * table of tiers. A purchase raises the total, which opens tiers, and claim() then marks a tier.
 * Granting the rewards is left to the caller.
 */
#include "src/shop/offers/DepositGiftHelper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace game {
namespace {
// Index 2 gives DepositGift_Claimed_2.
std::string claimedKey(int index) { return CommonUtils::FormatString(std::string(DepositGiftHelper::kClaimedKeyFormat), index); }
}  // namespace

const std::vector<DepositGiftTier>& DepositGiftHelper::listDepositMilestone() {
    using R = RewardType;
    auto item = [](R type, int amount) { return PackageItem(type, amount, 0); };
    // Built on the first call and shared afterwards. A tier's position is also its index in the
    // saved claimed key, so reordering or inserting tiers would attach old claims to other
    // rewards.
    static const std::vector<DepositGiftTier> list = {
        {199, {item(R::Diamond, 50), item(R::Gold, 5000), item(R::EquipmentEnhancementStone, 5)}},
        {599, {item(R::Diamond, 100), item(R::Gold, 10000), item(R::EquipmentEnhancementStone, 10)}},
        {999, {item(R::Diamond, 150), item(R::Gold, 15000), item(R::EquipmentEnhancementStone, 15), item(R::NormalChest, 1)}},
        {1499, {item(R::Diamond, 200), item(R::Gold, 20000), item(R::EquipmentEnhancementStone, 20), item(R::NormalChest, 1)}},
        {2499,
         {item(R::Diamond, 250), item(R::Gold, 25000), item(R::EquipmentEnhancementStone, 25), item(R::NormalChest, 2),
          item(R::SpecialChest, 1)}},
        {2999,
         {item(R::Diamond, 300), item(R::Gold, 30000), item(R::EquipmentEnhancementStone, 30), item(R::NormalChest, 2),
          item(R::SpecialChest, 2)}},
    };
    return list;
}

int DepositGiftHelper::getPriceDeposited() { return engine::PlayerPrefs::getInt(std::string(kTotalKey), 0); }

void DepositGiftHelper::setPriceDeposited(int value) {
    engine::PlayerPrefs::setInt(std::string(kTotalKey), value);
    PrefsArrayStore::Save();
}

void DepositGiftHelper::updatePriceDeposited(int value) {
    // Zero and negative amounts are ignored, so a purchase cannot lower the total.
    if (value <= 0) return;
    setPriceDeposited(addClamped(getPriceDeposited(), value));
}

bool DepositGiftHelper::isClaimed(int index) { return PrefsArrayStore::GetBool(claimedKey(index), false); }

void DepositGiftHelper::setClaim(int index) {
    PrefsArrayStore::SetBool(claimedKey(index), true);
    PrefsArrayStore::Save();
}

bool DepositGiftHelper::isClaimable(int index) {
    const auto& list = listDepositMilestone();
    if (index < 0 || index >= static_cast<int>(list.size())) return false;
    // Thresholds use the same hundredths as the total: at 1000, tiers 0 to 2 (199, 599, 999) are
    // reached and tier 3 (1499) is not.
    return !isClaimed(index) && getPriceDeposited() >= list[static_cast<std::size_t>(index)].priceRequired;
}

bool DepositGiftHelper::claim(int index) {
    if (!isClaimable(index)) return false;
    // Marked before returning true, so a second call for the same tier gets false.
    setClaim(index);
    return true;
}

int DepositGiftHelper::countReadyToClaim() {
    int count = 0;
    for (int i = 0; i < static_cast<int>(listDepositMilestone().size()); ++i)
        if (isClaimable(i)) ++count;
    return count;
}

}  // namespace game
