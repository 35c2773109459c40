#pragma once
// Day passes named by a key: a free and a paid track, each a day-by-day reward period, and a bought flag
// that opens the paid track.
#include <array>
#include <string>
#include <string_view>

#include "src/core/utils/EnumNames.h"
#include "src/data/design/RewardStatus.h"

namespace game {

enum class PassRewardType : int { Free = 0, Iap = 1 };

template <>
struct EnumNameList<PassRewardType> {
    static constexpr std::array<std::string_view, 2> names = {"Free", "Iap"};
};

class PassRewardHelper {
public:
    static constexpr std::string_view kStartedPrefix = "PassReward_Started_";
    static constexpr std::string_view kPurchasedPrefix = "PassReward_Purchased_";

    PassRewardHelper() = delete;

    // Starts the pass on first use and again once all its days have passed; the bought flag stays.
    static void initPass(const std::string& key, int itemCount);
    static bool isPassPurchased(const std::string& key);
    static void onPassPurchased(const std::string& key);
    static void setClaimedDayReward(int day, const std::string& key, PassRewardType rewardType);
    static RewardStatus getRewardStatus(int day, const std::string& key, PassRewardType rewardType);
    static std::string trackKey(const std::string& key, PassRewardType rewardType) { return key + enumName(rewardType); }
};

}  // namespace game
