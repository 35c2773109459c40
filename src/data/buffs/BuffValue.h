#pragma once
// A buff of one stat: a flat part and a percent part (0.2 = +20 %). Percents of several buffs add, never
// multiply.
#include <string>

namespace game {

struct BuffValue {
    float value = 0;
    float percent = 0;

    BuffValue() = default;
    BuffValue(float value_, float percent_) : value(value_), percent(percent_) {}

    float finalValue() const { return value * (1 + percent); }
    void reset() { value = percent = 0; }
    BuffValue operator+(const BuffValue& other) const { return {value + other.value, percent + other.percent}; }
    BuffValue& operator+=(const BuffValue& other) { return *this = *this + other; }
    bool operator==(const BuffValue&) const = default;

    std::string toString() const;
};

}  // namespace game
