#pragma once
// The battle pass: xp and claimed flags kept in the preference store, the level it gives cached in memory,
// and the fifteen rows of free, standard and premium rewards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/utils/EnumNames.h"
#include "src/data/design/RewardRecords.h"

namespace game {

enum class BattlePassTrack : int { Free = 0, Standard = 1, Premium = 2 };

template <>
struct EnumNameList<BattlePassTrack> {
    static constexpr std::array<std::string_view, 3> names = {"Free", "Standard", "Premium"};
};

struct BattlePassRewardInfo {
    int levelRequired = 0;
    PackageItem packageRewardFree;
    PackageItem packageRewardStandard;
    PackageItem packageRewardPremium;

    BattlePassRewardInfo(int levelRequired_, PackageItem free, PackageItem standard, PackageItem premium)
        : levelRequired(levelRequired_), packageRewardFree(free), packageRewardStandard(standard), packageRewardPremium(premium) {}
    const PackageItem& reward(BattlePassTrack track) const;
};

class BattlePassHelper {
public:
    static constexpr int maxLevel = 15;
    static constexpr std::string_view kXpKey = "BattlePassHelper_Xp";
    static constexpr std::string_view kClaimedKeyFormat = "BattlePassHelper_Claimed_{0}_{1}";

    BattlePassHelper() = delete;

    // Caches the level of the stored xp.
    static void init();
    static std::int64_t getXp();
    // Stores and saves; the level follows.
    static void setXp(std::int64_t xp);
    static void addXp(std::int64_t xp);

    static float currentLevel() { return state().currentLevel; }
    static int levelRounded() { return static_cast<int>(currentLevel()); }
    static float getPercentToLevelUp() { return currentLevel() - static_cast<float>(levelRounded()); }

    // 1 at 0 xp; fractional between thresholds; no top level.
    static float xpToLevel(std::int64_t xp);
    static int xpToLevelRounded(std::int64_t xp);
    // 0 below level 2, else 25 x (level - 1)^1.2 in single precision, truncated.
    static int getXpOfLevel(int level);

    // index is the level, 1 to 15.
    static bool isClaimed(BattlePassTrack type, int index);
    static void setClaimed(BattlePassTrack type, int index);
    // The free track always; the others while their membership runs.
    static bool isTrackUnlocked(BattlePassTrack type);
    // Reached, open and not yet claimed.
    static bool isClaimable(BattlePassTrack type, int index);
    // Records the claim and hands back the reward; null, with nothing recorded, when the cell is not
    // claimable, so a second tap cannot pay twice.
    static const PackageItem* claim(BattlePassTrack type, int index);
    static const std::vector<BattlePassRewardInfo>& listRewardInfo();

private:
    // Held by the running engine's world, so a fresh engine starts from these value.
    struct State {
        float currentLevel = 1;
    };
    static State& state();
};

}  // namespace game
