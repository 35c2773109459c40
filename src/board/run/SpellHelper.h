#pragma once
// The run's spell weapons: drop rates of spell training by colour grade. Its late start-up step has nothing
// to prepare yet.
#include "src/data/design/UnitEnums.h"

namespace game {

class SpellHelper {
public:
    SpellHelper() = delete;
    static void lateInit() {}

    static float getSpellTrainingDropRateByGrade(ColorGrade grade) {
        switch (grade) {
            case ColorGrade::Green: return 0.8f;
            case ColorGrade::Blue: return 0.5f;
            case ColorGrade::Purple: return 0.3f;
            case ColorGrade::Red: return 0.1f;
            default: return 1.0f;
        }
    }
};

}  // namespace game
