#pragma once
// The stamina-spending pass: every 30 stamina spent is one step, claimed on a free, a premium and a VIP
// track up to a last claimed index each; two bought flags. All of it lives in the preference store.
#include <string_view>

#include "src/data/design/RewardStatus.h"

namespace game {

class SurvivalPassHelper {
public:
    static constexpr int staminaPerPass = 30;
    static constexpr std::string_view kFreeIndexKey = "SurvivalPass_LastClaimedFree";
    static constexpr std::string_view kPremiumIndexKey = "SurvivalPass_LastClaimedPremium";
    static constexpr std::string_view kVipIndexKey = "SurvivalPass_LastClaimedVip";
    static constexpr std::string_view kPremiumBoughtKey = "SurvivalPass_PremiumBought";
    static constexpr std::string_view kVipBoughtKey = "SurvivalPass_VipBought";

    SurvivalPassHelper() = delete;

    static void init();
    static void onSpendStamina(int amount);
    static int getStaminaSpent();
    static int spentStamina() { return getStaminaSpent(); }
    static float nextPassIndex() { return static_cast<float>(getStaminaSpent()) / static_cast<float>(staminaPerPass); }
    static int nextPassIndexRounded() { return getStaminaSpent() / staminaPerPass; }
    static int currentLevelStaminaProgress() { return getStaminaSpent() % staminaPerPass; }

    static int lastClaimedPassFreeIndex();
    static int lastClaimedPassPremiumIndex();
    static int lastClaimedPassVipIndex();
    static void setLastClaimedPassFreeIndex(int index);
    static void setLastClaimedPassPremiumIndex(int index);
    static void setLastClaimedPassVipIndex(int index);

    static RewardStatus getPassFreeRewardStatus(int passIndex) { return statusOf(passIndex, lastClaimedPassFreeIndex()); }
    static RewardStatus getPassPremiumRewardStatus(int passIndex) { return statusOf(passIndex, lastClaimedPassPremiumIndex()); }
    static RewardStatus getPassVipRewardStatus(int passIndex) { return statusOf(passIndex, lastClaimedPassVipIndex()); }

    static bool isPurchasedPremiumPack();
    static void setPurchasedPremiumPack();
    static bool isPurchasedVipPack();
    static void setPurchasedVipPack();
    static void resetSurvivalPass();

private:
    static RewardStatus statusOf(int passIndex, int lastClaimed);
};

}  // namespace game
