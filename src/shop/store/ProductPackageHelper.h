#pragma once
// What every reward type does to the player's state, how a price in a game currency or an ad is paid, and
// how packages and chests become concrete reward lists. Every grant of the game ends in saveReward.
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
    // Gold only: amountChange x the reward's amount.
    static void saveRewardByAmount(const PackageItem& reward, int amountChange);

    // Charges the price and runs onSuccessCallback once it is paid. A short currency shows its own toast;
    // a refused or unfinished ad runs nothing.
    static void checkToBuyWithPricingNonIap(const PackagePricing& pricing, std::function<void()> onSuccessCallback);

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
