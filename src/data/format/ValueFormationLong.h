#pragma once
// A 64-bit number of a description text; the percentage product is taken in 64 bits.
#include <cstdint>
#include <string>

#include "src/data/format/NumberFormat.h"

namespace game {

struct ValueFormationLong {
    bool isPercentage = false;
    std::int64_t value = 0;

    ValueFormationLong() = default;
    ValueFormationLong(std::int64_t value_, bool isPercentage_) : isPercentage(isPercentage_), value(value_) {}

    int displayingMultiplier() const { return isPercentage ? 100 : 1; }
    std::string getPercentageSuffix() const;
    std::string getDisplayedValue(SignOption signOption = SignOption::Auto) const;
};

}  // namespace game
