#pragma once
// The rate of a fate by its colour grade, and the text of its effect.
#include <string>

#include "src/data/design/CardAssets.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class FateHelper {
public:
    FateHelper() = delete;

    // The one fate whose value is shown as it stands, not as a percentage.
    static constexpr int kUnscaledFateId = 2;

    static float getFateRateByGrade(ColorGrade grade) {
        switch (grade) {
            case ColorGrade::Green: return 0.9f;
            case ColorGrade::Blue: return 0.8f;
            case ColorGrade::Purple: return 0.7f;
            case ColorGrade::Red: return 0.6f;
            default: return 1.0f;
        }
    }

    static std::string getStringFateEffect(const FateAsset& fateAsset);
};

}  // namespace game
