#pragma once
// A number that grows with an upgrade level: `value` at level 0, plus `incrementValue` for every full
// `incrementInterval` levels.
#include <string>

#include "src/data/format/ValueFormation.h"

namespace game {

struct ValueIncrement : ValueFormation {
    float incrementValue = 0;
    // At least 1; the design-data reader refuses anything less.
    int incrementInterval = 1;

    ValueIncrement() = default;
    ValueIncrement(float value_, bool isPercentage_, float incrementValue_, int incrementInterval_)
        : ValueFormation(value_, isPercentage_), incrementValue(incrementValue_), incrementInterval(incrementInterval_) {}

    float getValue(int upgradedLevel) const;
    using ValueFormation::getDisplayedValue;
    std::string getDisplayedValue(int upgradedLevel, SignOption signOption) const;
    std::string getDisplayedIncrementValue(SignOption signOption) const;
};

}  // namespace game
