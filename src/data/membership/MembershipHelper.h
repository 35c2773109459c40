#pragma once
// The two thirty-day memberships: the purchase day and a claim record of one character a day, kept in the
// preference store, their rewards and the stamina-cap bonus. Entries registered with setMemberships count
// beside them (stand-ins of the data tests).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/utils/EnumNames.h"
#include "src/data/design/RewardRecords.h"

namespace game {

enum class MembershipType : int { Standard = 0, Premium = 1 };

template <>
struct EnumNameList<MembershipType> {
    static constexpr std::array<std::string_view, 2> names = {"Standard", "Premium"};
};

struct MembershipReward {
    int staminaLimitBonus = 0;
    std::vector<PackageItem> listPackageRewardOnce;
    std::vector<PackageItem> listPackageRewardDaily;
};

struct MembershipEntry {
    std::string name;
    int staminaLimitBonus = 0;
    std::function<bool()> isPurchased;
};

class MembershipHelper {
public:
    static constexpr int membershipDays = 30;
    static constexpr std::string_view kDayKeyFormat = "MembershipHelper_Day_{0}";
    static constexpr std::string_view kClaimKeyFormat = "MembershipHelper_Claims_{0}";
    static constexpr std::string_view kDefaultClaimRecord = "none";
    static constexpr std::array<MembershipType, 2> kTypes = {MembershipType::Standard, MembershipType::Premium};

    MembershipHelper() = delete;

    static void setMemberships(std::vector<MembershipEntry> memberships);

    // Starts a membership today with nothing claimed.
    static void purchasedMembership(MembershipType type);
    static bool isPurchasedMembership(MembershipType type);
    // By the type's name, or a registered entry's; false for a name of neither.
    static bool isPurchasedMembership(std::string_view name);
    // 30 on the purchase day, down to 1 on the last; below 1 when never bought or over.
    static int getDaysRemainActiveMembership(MembershipType type);
    static void setDayPurchasedMembership(MembershipType type);
    static int getDayPurchasedMembership(MembershipType type);
    static std::string getStringDataMembership(MembershipType type);
    static void setStringDataMembership(MembershipType type, const std::string& stringData);
    static bool isClaimedRewardMembershipToday(MembershipType type);
    static void setClaimedRewardMembershipToday(MembershipType type);
    static bool isClaimedListPackageRewardOnce(MembershipType type);
    static std::vector<PackageItem> buildListPackageItemRewardToday(MembershipType type);
    static const MembershipReward& getMembershipReward(MembershipType type);
    static int getStaminaLimitBonus();
    static std::string getDisplayNameMembership(MembershipType type);
    // Some membership runs and today's reward waits.
    static bool hasRewardWaiting();

private:
    static int todayIndex(MembershipType type) { return membershipDays - getDaysRemainActiveMembership(type); }
};

}  // namespace game
