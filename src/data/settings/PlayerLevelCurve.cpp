/*
 * Turns account experience into a level by searching the rising thresholds, which are computed on
 * demand and not kept in a table. Both level functions share thresholdsReached, so the rounded
 * level and the whole part of the fractional one rest on the same count.
 */
#include "src/data/settings/PlayerLevelCurve.h"

#include <cmath>
#include <cstdint>

namespace game {
namespace {

// Thresholds reached by xp: the largest k with T(k) <= xp (0 when none), found by halving.
std::int64_t thresholdsReached(std::int64_t xp) {
    if (xp < PlayerLevelCurve::threshold(1)) return 0;
    // Doubles high until its threshold lies above xp, then halves the gap. For 300 xp, high goes
    // 2, 4, 8 (T(8) = 590); the halving tries 4 (270), 6 (410) and 5 (330) and ends at 4.
    std::int64_t low = 1, high = 2;
    while (high < (std::int64_t{1} << 40) && PlayerLevelCurve::threshold(high) <= xp) high *= 2;
    // Holds throughout: T(low) <= xp, so low is the answer once the two are neighbours.
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (PlayerLevelCurve::threshold(mid) <= xp ? low : high) = mid;
    }
    return low;
}

}  // namespace

std::int64_t PlayerLevelCurve::threshold(std::int64_t k) {
    // For k = 2, 3^1.5 = 5.19 gives 5, so T = 150.
    const double t = std::floor(std::pow(static_cast<double>(k + 1), 1.5)) * 20 + 50;
    // Beyond any experience an int64 can hold.
    if (t >= 9.2e18) return INT64_MAX;
    return static_cast<std::int64_t>(t);
}

int PlayerLevelCurve::xpToLevelRounded(std::int64_t xp) { return static_cast<int>(1 + thresholdsReached(xp)); }

float PlayerLevelCurve::xpToLevel(std::int64_t xp) {
    const std::int64_t reached = thresholdsReached(xp);
    const std::int64_t previous = reached == 0 ? 0 : threshold(reached);
    const std::int64_t next = threshold(reached + 1);
    // For 100 xp one threshold (90) is reached and the next is 150: 2 + 10/60, about 2.17.
    return static_cast<float>(1 + reached) + static_cast<float>(xp - previous) / static_cast<float>(next - previous);
}

int PlayerLevelCurve::getXpOfLevel(int level) {
    if (level < 1) return 0;
    // Level 2 gives 2 x 20 + 50 = 90, the same as threshold(1): the argument here is the level,
    // not the threshold number.
    return static_cast<int>(std::floor(std::pow(static_cast<float>(level), 1.5f))) * 20 + 50;
}

int PlayerLevelCurve::getXpPerCardGrade(Grade grade) {
    switch (grade) {
        case Grade::Rare: return 8;
        case Grade::Epic: return 15;
        case Grade::Legendary: return 106;
        default: return 3;
    }
}

}  // namespace game
