#pragma once
// The deposit gift: the total paid for granted store packages, in hundredths, and six tiers opened by it,
// each claimed once. Kept in the preference store.
#include <string_view>
#include <vector>

#include "src/data/design/RewardRecords.h"

namespace game {

struct DepositGiftTier {
    int priceRequired = 0;
    std::vector<PackageItem> listPackageReward;
};

class DepositGiftHelper {
public:
    static constexpr std::string_view kTotalKey = "DepositGift_Total";
    static constexpr std::string_view kClaimedKeyFormat = "DepositGift_Claimed_{0}";

    DepositGiftHelper() = delete;

    static int getPriceDeposited();
    static void setPriceDeposited(int value);
    static void updatePriceDeposited(int value);
    static bool isClaimed(int index);
    static void setClaim(int index);
    static const std::vector<DepositGiftTier>& listDepositMilestone();
    // The tier is reached and not yet claimed.
    static bool isClaimable(int index);
    // Records the claim; false, with nothing recorded, when the tier is not claimable.
    static bool claim(int index);
    static int countReadyToClaim();
};

}  // namespace game
