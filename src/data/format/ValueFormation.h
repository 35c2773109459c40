#pragma once
// One number of a description text: a percentage is shown times 100 with the percentage suffix.
#include <string>

#include "src/data/format/NumberFormat.h"

namespace game {

struct ValueFormation {
    bool isPercentage = false;
    float value = 0;

    ValueFormation() = default;
    ValueFormation(float value_, bool isPercentage_) : isPercentage(isPercentage_), value(value_) {}

    int displayingMultiplier() const { return isPercentage ? 100 : 1; }
    int valueInt() const { return static_cast<int>(value); }
    std::string getPercentageSuffix() const;
    std::string getDisplayedValue(SignOption signOption = SignOption::Auto) const;

    // The display text of any float under this record's percentage rule.
    static std::string displayed(float value, bool isPercentage, SignOption signOption);
};

}  // namespace game
