#pragma once
// The memberships the player may hold, as far as the data modules need them: the stamina-cap bonus.
// The shop registers its memberships here; their purchase state stays with the shop.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct MembershipEntry {
    std::string name;
    int staminaLimitBonus = 0;
    std::function<bool()> isPurchased;
};

class MembershipHelper {
public:
    static void setMemberships(std::vector<MembershipEntry> memberships);
    // The sum of the stamina-cap bonuses of the purchased memberships; 0 without any.
    static int getStaminaLimitBonus();
    // Whether the membership of this name is held; false for a name not registered.
    static bool isPurchasedMembership(std::string_view name);
};

}  // namespace game
