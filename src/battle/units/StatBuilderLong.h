/*
 * Keeps the base and buff sums apart and recomputes the value from both after each addition, so a
 * buff also covers base added later: base 100, buff 0.5, then base 100 more gives 300.
 */
#pragma once
// StatBuilder for a stat that needs the 64-bit range (damage): base and value in double.
#include <cstdint>
#include <limits>

namespace game {

class StatBuilderLong {
public:
    StatBuilderLong& reset() {
        baseValue_ = value_ = 0;
        buff_ = 0;
        return *this;
    }
    StatBuilderLong& updateBaseValue(double amount) {
        baseValue_ += amount;
        value_ = baseValue_ * (static_cast<double>(buff_) + 1);
        return *this;
    }
    StatBuilderLong& updateBuff(float amount) {
        buff_ += amount;
        value_ = baseValue_ * (static_cast<double>(buff_) + 1);
        return *this;
    }

    double value() const { return value_; }
    double baseValue() const { return baseValue_; }
    float buff() const { return buff_; }
    // Drops the fraction toward zero: 2.9 reads 2.
    std::int64_t valueLong() const { return static_cast<std::int64_t>(value_); }
    // A zero value gives the largest double instead of a division by zero.
    double inverseValue() const { return value_ == 0 ? std::numeric_limits<double>::max() : 1 / value_; }

private:
    double baseValue_ = 0;
    float buff_ = 0;
    double value_ = 0;
};

}  // namespace game
