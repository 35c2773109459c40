#pragma once
// Sums of saved counts saturate at the ends of int32 instead of wrapping into the opposite sign.
#include <cstdint>
#include <limits>

namespace game {

inline int addClamped(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace game
