#pragma once
// The account level from experience: thresholds T(k) = floor((k + 1)^1.5) × 20 + 50 for k = 1, 2, ...
// (90, 150, 210, ...); the level is 1 + the number of thresholds reached.
#include <cstdint>

namespace game {

class PlayerLevelCurve {
public:
    static std::int64_t threshold(std::int64_t k);
    static int xpToLevelRounded(std::int64_t xp);
    // The whole level plus the part of the way from the previous threshold (0 before the first) to the next.
    static float xpToLevel(std::int64_t xp);
};

}  // namespace game
