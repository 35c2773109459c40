/*
 * Supplies gem rolls and looks: shared weight tables built on first use, a level drawn around the
 * round, and a price and colour by grade.
 */
#include "src/board/tables/GemHelper.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "src/board/run/GameHelper.h"

namespace game {

const WeightedRandomizer<Grade>& GemHelper::gemGradeRate() {
    // These weights add up to 1.3, so they count relative to each other and are not percentages.
    static const WeightedRandomizer<Grade> table({{Grade::Common, 0.8f}, {Grade::Rare, 0.3f}, {Grade::Epic, 0.15f},
                                                  {Grade::Legendary, 0.05f}});
    return table;
}

const WeightedRandomizer<int>& GemHelper::gemLevelOffsetRate() {
    static const WeightedRandomizer<int> table({{-1, 0.05f}, {0, 0.8f}, {1, 0.3f}, {2, 0.15f}, {3, 0.05f}});
    return table;
}

// In round 1 the draw is 0 to 3 and 0 is raised to 1, so level 1 comes up twice as often as 2 or
// 3.
int GemHelper::getLevelGemItem(int round) { return std::max(1, engine::Random::range(round - 1, round + 3)); }

int GemHelper::getPrice(Grade gemGrade) { return GameHelper::getPrice(gemGrade); }

engine::Color GemHelper::getColorInGrade(Grade grade) {
    switch (grade) {
        case Grade::Common: return {1, 1, 1, 1};
        case Grade::Rare: return {0, 1, 0, 1};
        case Grade::Epic: return {0.6f, 0.2f, 1, 1};
        case Grade::Legendary: return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
        // Any other grade gets a fully transparent colour.
        default: return {0, 0, 0, 0};
    }
}

}  // namespace game
