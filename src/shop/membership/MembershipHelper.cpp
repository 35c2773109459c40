/*
 * Keeps the registered memberships in a service of the current GameServices and asks each entry's
 * callback for its purchase state at every query, so no answer is cached.
 */
#include "src/shop/membership/MembershipHelper.h"

#include "src/core/services/GameServices.h"

namespace game {
namespace {
struct Memberships {
    std::vector<MembershipEntry> list;
};
std::vector<MembershipEntry>& memberships() { return GameServices::current().get<Memberships>().list; }
}  // namespace

// Replaces the whole list; entries of an earlier call are dropped.
void MembershipHelper::setMemberships(std::vector<MembershipEntry> list) { memberships() = std::move(list); }

int MembershipHelper::getStaminaLimitBonus() {
    int bonus = 0;
    // An empty callback counts as not purchased, since calling it would throw.
    for (const MembershipEntry& m : memberships())
        if (m.isPurchased && m.isPurchased()) bonus += m.staminaLimitBonus;
    return bonus;
}

bool MembershipHelper::isPurchasedMembership(std::string_view name) {
    for (const MembershipEntry& m : memberships())
        if (m.name == name) return m.isPurchased && m.isPurchased();
    return false;
}

}  // namespace game
