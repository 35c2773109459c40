#pragma once
// A range of integers from which random amounts are drawn, min to max inclusive.
#include "src/core/components/MinMax.h"

namespace game {

struct MinMaxInt {
    int min = 0;
    int max = 0;

    constexpr MinMaxInt() = default;
    constexpr MinMaxInt(int min, int max) : min(min), max(max) {}
    // Each bound truncated toward zero.
    MinMaxInt(MinMax range);  // NOLINT: converts implicitly, as reward tables expect

    // One draw from engine::Random.
    int random() const;
    // Each bound multiplied in single precision and truncated toward zero: (3, 7) x 1.5 = (4, 10).
    MinMaxInt operator*(float d) const;
    constexpr bool operator==(const MinMaxInt&) const = default;
};

}  // namespace game
