#pragma once
// Packages that pay one reward per calendar day after they start, each claimed by hand. Per package key
// (a PackageType member name or a free text): the start day's midnight as culture text under
// SaveKeys::packageStartDate, and the claimed days as a 32-bit mask under SaveKeys::packageClaimedMask,
// day d at bit d − 1. Days are counted from 1, at most kMaxDays.
#include <string>

#include "src/data/design/RewardStatus.h"

namespace game {

class PackageRewardPeriod {
public:
    static constexpr int kMaxDays = 32;

    // Starts (or restarts) the period today; the claims start empty, or with day 1 claimed.
    static void startPackageRewardPeriod(const std::string& key, bool alsoSetClaimedFirstDay);
    // Whole days since the start (0 on the start day), or −1 when not started or unreadable.
    static int getElapsedDayPackageRewardPeriod(const std::string& key);
    static bool isPackageStarted(const std::string& key);
    // Days outside 1..kMaxDays are never claimed and cannot be set.
    static bool isClaimedDayReward(int day, const std::string& key);
    static void setClaimedDayReward(int day, const std::string& key);
    static bool isReadyToClaimDayReward(int day, const std::string& key);
    // Not claimed and still ahead.
    static bool isNextDayReward(int day, const std::string& key);
    static RewardStatus getDayRewardStatus(int day, const std::string& key);
};

}  // namespace game
