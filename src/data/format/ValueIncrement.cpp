#include "src/data/format/ValueIncrement.h"

namespace game {

float ValueIncrement::getValue(int upgradedLevel) const {
    // An interval below 1 cannot come from the reader; a record built in code is read as 1 rather than
    // dividing by zero.
    const int interval = incrementInterval < 1 ? 1 : incrementInterval;
    return value + incrementValue * static_cast<float>(upgradedLevel / interval);
}

std::string ValueIncrement::getDisplayedValue(int upgradedLevel, SignOption signOption) const {
    return displayed(getValue(upgradedLevel), isPercentage, signOption);
}

std::string ValueIncrement::getDisplayedIncrementValue(SignOption signOption) const { return displayed(incrementValue, isPercentage, signOption); }

}  // namespace game
