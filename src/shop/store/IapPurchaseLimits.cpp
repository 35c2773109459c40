/*
 * Decides who counts a purchase of a limited package: the live row that shows it, or the grant.
 * Rows register a pointer to their package field, and countUnheardPurchase compares those fields
 * with the package just granted.
 */
#include "src/shop/store/IapPurchaseLimits.h"

#include <algorithm>

#include "src/core/services/GameServices.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {
namespace {

struct LiveLimitRows {
    // Not owned. Each pointer is read at a grant, so a row must be removed before its field is
    // destroyed.
    std::vector<const PackageType*> rows;
};

struct Limited {
    PackageType type;
    TimedRewardId counter;
};

// Only packages the store sells with a counter of their own.
constexpr Limited kLimited[] = {
    {PackageType::HeartBundle, TimedRewardId::HeartBundle},
    {PackageType::LegendaryRelic1, TimedRewardId::LegendaryRelic1},
};

}  // namespace

std::vector<const PackageType*>& IapPurchaseLimits::rows() { return GameServices::current().get<LiveLimitRows>().rows; }

TimedRewardId IapPurchaseLimits::counterOf(PackageType type) {
    for (const Limited& l : kLimited)
        if (l.type == type) return l.counter;
    return TimedRewardId::None;
}

void IapPurchaseLimits::addRow(const PackageType* row) {
    auto& list = rows();
    // Adding the same field twice keeps one entry.
    if (std::find(list.begin(), list.end(), row) == list.end()) list.push_back(row);
}

// A row may go with its world, after the services.
void IapPurchaseLimits::removeRow(const PackageType* row) {
    GameServices* services = GameServices::find();
    LiveLimitRows* live = services ? services->peek<LiveLimitRows>() : nullptr;
    if (live) live->rows.erase(std::remove(live->rows.begin(), live->rows.end(), row), live->rows.end());
}

bool IapPurchaseLimits::countUnheardPurchase(PackageType type) {
    const TimedRewardId counter = counterOf(type);
    if (counter == TimedRewardId::None) return false;
    const auto& list = rows();
    // Compares the current values, not the pointers, so a row that switches to another package is
    // matched by its new one without registering again.
    if (std::any_of(list.begin(), list.end(), [type](const PackageType* r) { return *r == type; })) return false;
    TimedRewardLimits::countToNextReward(counter, 1);
    return true;
}

}  // namespace game
