#pragma once
// The grade tables, prices and colours of gems.
#include "engine/render/Color.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class GemHelper {
public:
    GemHelper() = delete;

    static const WeightedRandomizer<Grade>& gemGradeRate();
    static const WeightedRandomizer<int>& gemLevelOffsetRate();
    // A uniform level from round - 1 to round + 2, at least 1.
    static int getLevelGemItem(int round);
    static int getPrice(Grade gemGrade);
    static engine::Color getColorInGrade(Grade grade);
};

}  // namespace game
