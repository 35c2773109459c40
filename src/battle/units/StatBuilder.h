#pragma once
// One stat as a base and a buff fraction that both grow by additions; value = base x (1 + buff) after
// every change.
#include <limits>

namespace game {

class StatBuilder {
public:
    StatBuilder& reset() {
        baseValue_ = buff_ = value_ = 0;
        return *this;
    }
    StatBuilder& updateBaseValue(float amount) {
        baseValue_ += amount;
        value_ = baseValue_ * (buff_ + 1);
        return *this;
    }
    StatBuilder& updateBuff(float amount) {
        buff_ += amount;
        value_ = baseValue_ * (buff_ + 1);
        return *this;
    }

    float value() const { return value_; }
    float baseValue() const { return baseValue_; }
    float buff() const { return buff_; }
    int valueInt() const { return static_cast<int>(value_); }
    float inverseValue() const { return value_ == 0 ? std::numeric_limits<float>::max() : 1 / value_; }

private:
    float baseValue_ = 0;
    float buff_ = 0;
    float value_ = 0;
};

}  // namespace game
