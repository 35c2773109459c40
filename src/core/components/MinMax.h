#pragma once
// A range of reals from which random amounts are drawn; both bounds can come out.
namespace game {

struct MinMax {
    float min = 0;
    float max = 0;

    constexpr MinMax() = default;
    constexpr MinMax(float min, float max) : min(min), max(max) {}

    // One draw from engine::Random.
    float random() const;
    constexpr MinMax operator*(float d) const { return {min * d, max * d}; }
    constexpr bool operator==(const MinMax&) const = default;
};

}  // namespace game
