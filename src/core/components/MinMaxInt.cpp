#include "src/core/components/MinMaxInt.h"

#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace game {
namespace {
// Truncates toward zero; values beyond the int range (and NaN, as 0) saturate instead of being undefined.
int truncateSaturated(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

MinMaxInt::MinMaxInt(MinMax range) : min(truncateSaturated(range.min)), max(truncateSaturated(range.max)) {}

int MinMaxInt::random() const {
    // The top of the int range has no exclusive bound above it; draw one lower and shift.
    if (max == std::numeric_limits<int>::max()) return min == max ? max : engine::Random::range(min - 1, max) + 1;
    return engine::Random::range(min, max + 1);
}

MinMaxInt MinMaxInt::operator*(float d) const {
    return {truncateSaturated(static_cast<float>(min) * d), truncateSaturated(static_cast<float>(max) * d)};
}

}  // namespace game
