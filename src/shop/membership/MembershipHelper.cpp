#include "src/shop/membership/MembershipHelper.h"

namespace game {
namespace {
std::vector<MembershipEntry>& memberships() {
    static std::vector<MembershipEntry> list;
    return list;
}
}  // namespace

void MembershipHelper::setMemberships(std::vector<MembershipEntry> list) { memberships() = std::move(list); }

int MembershipHelper::getStaminaLimitBonus() {
    int bonus = 0;
    for (const MembershipEntry& m : memberships())
        if (m.isPurchased && m.isPurchased()) bonus += m.staminaLimitBonus;
    return bonus;
}

}  // namespace game
