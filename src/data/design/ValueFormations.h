#pragma once
// Description texts of design data: a composite format text ({0}, {1} ...) and the numbers that fill it.
// Plain records; the display texts are built by the formatting code, the numbers here.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct ValueFormation {
    bool isPercentage = false;
    float value = 0;

    ValueFormation() = default;
    ValueFormation(float value_, bool isPercentage_) : isPercentage(isPercentage_), value(value_) {}

    int displayingMultiplier() const { return isPercentage ? 100 : 1; }
    int valueInt() const { return static_cast<int>(value); }
};

struct ValueFormationLong {
    bool isPercentage = false;
    std::int64_t value = 0;

    ValueFormationLong() = default;
    ValueFormationLong(std::int64_t value_, bool isPercentage_) : isPercentage(isPercentage_), value(value_) {}

    int displayingMultiplier() const { return isPercentage ? 100 : 1; }
};

// `value` at level 0, plus `incrementValue` for every full `incrementInterval` levels.
struct ValueIncrement : ValueFormation {
    float incrementValue = 0;
    // At least 1; the design-data reader refuses anything less.
    int incrementInterval = 1;

    ValueIncrement() = default;
    ValueIncrement(float value_, bool isPercentage_, float incrementValue_, int incrementInterval_)
        : ValueFormation(value_, isPercentage_), incrementValue(incrementValue_), incrementInterval(incrementInterval_) {}

    float getValue(int upgradedLevel) const {
        // An interval below 1 cannot come from the reader; treated as 1 rather than dividing by zero.
        const int interval = incrementInterval < 1 ? 1 : incrementInterval;
        return value + incrementValue * static_cast<float>(upgradedLevel / interval);
    }
};

struct StringFormation {
    std::string content;
    std::vector<ValueFormation> listValue;

    // The raw values (a percentage is not multiplied by 100); 0 when the list is shorter.
    float firstValue() const { return listValue.empty() ? 0.0f : listValue[0].value; }
    float secondValue() const { return listValue.size() < 2 ? 0.0f : listValue[1].value; }
};

struct StringFormationLong {
    std::string content;
    std::vector<ValueFormationLong> listValue;
};

struct StringValueIncrement {
    std::string content;
    std::vector<ValueIncrement> listValue;
};

}  // namespace game
