#pragma once
// The battle pass's xp, kept in the preference store, and the level it gives, cached in memory.
#include <cstdint>
#include <string_view>

namespace game {

class BattlePassHelper {
public:
    static constexpr int maxLevel = 15;
    static constexpr std::string_view kXpKey = "BattlePassHelper_Xp";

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

private:
    // Held by the running engine's world, so a fresh engine starts from these value.
    struct State {
        float currentLevel = 1;
    };
    static State& state();
};

}  // namespace game
