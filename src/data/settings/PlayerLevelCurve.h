#pragma once
// The account level from experience: thresholds T(k) = floor((k + 1)^1.5) × 20 + 50 for k = 1, 2, ...
// (90, 150, 210, ...); the level is 1 + the number of thresholds reached.
#include <cstdint>

#include "src/data/design/UnitEnums.h"

namespace game {

class PlayerLevelCurve {
public:
    static std::int64_t threshold(std::int64_t k);
    static int xpToLevelRounded(std::int64_t xp);
    // The whole level plus the part of the way from the previous threshold (0 before the first) to the next.
    static float xpToLevel(std::int64_t xp);
    // The experience of a level: whole part of level^1.5 (single precision) x 20 + 50; 0 below level 1.
    static int getXpOfLevel(int level);
    // Account experience for a card of the grade.
    static int getXpPerCardGrade(Grade grade);
};

}  // namespace game
