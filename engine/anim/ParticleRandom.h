#pragma once
// A particle system's own random stream (xorshift32): effects never draw from the game's Random, so
// showing an effect cannot change what the game rolls, and a restarted effect repeats exactly.
#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 1) { reset(seed); }
    void reset(std::uint32_t seed) { state_ = seed ? seed : 0x9E3779B9u; }
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    float value() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }

private:
    std::uint32_t state_ = 1;
};

}  // namespace engine
