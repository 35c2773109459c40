#pragma once
// The rate of a fate by its colour grade.
#include "src/data/design/UnitEnums.h"

namespace game {

class FateHelper {
public:
    FateHelper() = delete;

    static float getFateRateByGrade(ColorGrade grade) {
        switch (grade) {
            case ColorGrade::Green: return 0.9f;
            case ColorGrade::Blue: return 0.8f;
            case ColorGrade::Purple: return 0.7f;
            case ColorGrade::Red: return 0.6f;
            default: return 1.0f;
        }
    }
};

}  // namespace game
