#pragma once
// The idle reward: six kinds of reward pile up while the player is away, for at most 12 hours, and are
// collected for the elapsed time (free claim, every 10 minutes) or for a full 12 hours after an ad (every
// 30 minutes). The pile is one JSON record; repeated builds within one collection add only what the newly
// elapsed time gives, and random draws already made stay.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/design/RewardRecords.h"

namespace game {

struct PatrolRewardInfo {
    RewardType rewardType = RewardType::Gold;
    // Units already credited in this collection.
    int milestone = 0;
    std::vector<PackageItem> listPackageReward;
};

struct PatrolRewardData {
    // Six kinds of reward make a record of a few hundred bytes; a longer stored text is not one.
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;

    std::vector<PatrolRewardInfo> listPatrolRewardInfo;

    // Gold, Diamond, UserXp, HeroFragment, EquipmentEnhancementStone, EquipmentAdvancementStone.
    static PatrolRewardData defaultRecord();
    std::string toJson() const;
    // Empty for a text that is not a record of this shape, or longer than kMaxTextBytes.
    static std::optional<PatrolRewardData> fromJson(const std::string& text);
};

struct PatrolRate {
    float secondsPerUnit = 1;
    int amountPerUnit = 0;
};

class PatrolRewardHelper {
public:
    static constexpr std::int64_t maxCollectedRewardSeconds = 43200;
    static constexpr std::int64_t bonusAdRewardSeconds = 10800;
    static constexpr std::int64_t kFreeClaimIntervalSeconds = 600;
    static constexpr std::int64_t kAdClaimIntervalSeconds = 1800;

    PatrolRewardHelper() = delete;

    static PatrolRate rateOf(RewardType type);

    static std::string getLastClaimFreeRewardTimestamp();
    static std::string getLastClaimAdRewardTimestamp();
    static void setLastClaimFreeRewardTimestamp();
    static void setLastClaimAdRewardTimestamp();
    // 0 without a readable free timestamp.
    static std::int64_t getSecondsCollectedReward();
    // Without a timestamp: stores now and gives the whole interval. Negative once the interval has passed.
    static std::int64_t getSecondsLeftClaimFreeRewardInterval();
    static std::int64_t getSecondsLeftClaimAdRewardInterval();

    static std::string getPatrolRewardOverTimeData();
    // Empty text clears the record.
    static void savePatrolRewardOverTimeData(const std::string& stringData);
    static std::string getPatrolRewardBonusAdData();
    static void savePatrolRewardBonusAdData(const std::string& data);
    // A missing or empty record is the default one; an unreadable one is logged and read as the default.
    static PatrolRewardData loadRecord();

    static std::vector<PackageItem> buildListPackageRewardOverTime() { return buildListPackageRewardOverTimes(); }
    // The popup's claims: the rewards for the elapsed time (free) or, after an ad, for a full 12 hours; either
    // restarts the collection now.
    static std::vector<PackageItem> claimFree();
    static std::vector<PackageItem> claimAd();
    static std::vector<PackageItem> buildListPackageRewardOverTimes(std::optional<double> overrideSecondsCollected = std::nullopt);
};

// An hourly idle reward that grows with the adventure: f = 1 + 0.15 x reachedIndex.
class CumulativeRewardHelper {
public:
    CumulativeRewardHelper() = delete;

    static std::pair<int, int> getRewardPerHour();
    static std::pair<int, int> getOneTimeQuickReward();
    static std::pair<int, int> getCurrentReward();
};

}  // namespace game
