#pragma once
// What every reward type does to the player's state, how a price in a game currency or an ad is paid, and
// how packages and chests become concrete reward lists. Every grant of the game ends in saveReward, and
// every grant a window asks for is made by grantRewards: windows only show what it granted.
#include <functional>
#include <string>
#include <vector>

#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/CurrencyType.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/RewardType.h"

namespace game {

class ProductPackageHelper {
public:
    // The ad placement of a package priced in one ad.
    static constexpr std::string_view kAdPlacementNonIap = "ProductPackageNonIap";

    ProductPackageHelper() = delete;

    // Grants at once and saves; counters on screen are left for the reward list popup to refresh. A
    // negative amount is refused with a logged error: no grant takes anything away.
    static void saveReward(const PackageItem& reward);
    static void saveReward(const std::vector<PackageItem>& listReward);
    // The one grant of the game: recordFirst (the claim, the chests settled, the price), the rewards in list
    // order, then recordAfter (a count that follows the grant) land in one commit, so a kill leaves all of
    // it on disk or none. False when the disk refused that commit: nothing of it is on disk, all of it is in
    // force and goes with the next save that succeeds (the store has told the refusal). Inside another
    // commit of inOneCommit the outermost one saves, and answers for it.
    static bool grantRewards(const std::vector<PackageItem>& rewards, const std::function<void()>& recordFirst = {},
                             const std::function<void()>& recordAfter = {});
    // The commit a purchase's charge and grant share: writes runs with saves held and lands in one commit;
    // false as for grantRewards. A write that throws leaves what it wrote unsaved, for the next save.
    static bool inOneCommit(const std::function<void()>& writes);
    // Gold only: amountChange x the reward's amount.
    static void saveRewardByAmount(const PackageItem& reward, int amountChange);

    // Charges the price and runs onSuccessCallback once it is paid. A short currency shows its own toast;
    // a refused or unfinished ad runs nothing.
    static void checkToBuyWithPricingNonIap(const PackagePricing& pricing, std::function<void()> onSuccessCallback);

    // Charges the price and, once it is paid, grants the rewards by grantRewards and runs onGranted. A price
    // paid at once (a currency, a free-ad ticket) lands in the grant's commit; after a watched ad the grant
    // commits on its own.
    static void buyWithPricingNonIap(const PackagePricing& pricing, std::vector<PackageItem> rewards, std::function<void()> onGranted);

    // Currencies without an icon of their own show the diamond.
    static RewardType currencyToRewardType(CurrencyType currency);

    // Null when the design data has no such package.
    static const ProductPackageAsset* getPackageAsset(PackageType packageType);
    static int getDiamondAmount(const ProductPackageAsset& asset) { return firstAmountOf(asset, RewardType::Diamond); }
    static int getGoldAmount(const ProductPackageAsset& asset) { return firstAmountOf(asset, RewardType::Gold); }

    // The package's rewards count times over, validated at 100 %; empty for a package the data lacks.
    static std::vector<PackageItem> buildListPackageItem(PackageType packageType, int count);
    // count draws of a grade, each turned into a reward by getter, merged; not validated.
    static std::vector<PackageItem> buildListPackageItem(const WeightedRandomizer<Grade>& gradeRate, int count,
                                                         const std::function<PackageItem(Grade)>& getter);
    // A new list with random amounts and ids rolled, amounts scaled by percent (halves to even), the
    // entries at 0 or less dropped and equal rewards merged. The input is left unchanged.
    static std::vector<PackageItem> validateListPackageItem(const std::vector<PackageItem>& listReward, float percent);
    static void addUniqueRewardsToList(const std::vector<PackageItem>& listFrom, std::vector<PackageItem>& listTo);
    // Fragments of different heroes or relics are different rewards.
    static bool shouldCheckItemIdForSameItem(RewardType type) {
        return type == RewardType::HeroFragment || type == RewardType::RelicFragment;
    }

    static PackageItem getPackageItemHero(Grade grade);
    static PackageItem getPackageItemRelic(Grade grade);

    // The daily shop's caption of a reward type.
    static std::string getStringPackageRewardType(RewardType type);

private:
    static void addUniqueRewardToList(const PackageItem& reward, std::vector<PackageItem>& list);
    static int firstAmountOf(const ProductPackageAsset& asset, RewardType type);
    static void payWithAd(std::function<void()> onSuccessCallback);
};

}  // namespace game
