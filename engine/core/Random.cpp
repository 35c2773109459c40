#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {
Random::State gState{123456789u, 362436069u, 521288629u, 88675123u};
}

void Random::initState(std::uint32_t seed) {
    // Spread one seed over the four words the way a Mersenne-style initialiser does.
    std::uint32_t s = seed;
    std::uint32_t w[4];
    for (auto& word : w) {
        word = s;
        s = 1812433253u * (s ^ (s >> 30)) + 1u;
    }
    gState = {w[0], w[1], w[2], w[3]};
    if ((gState.s0 | gState.s1 | gState.s2 | gState.s3) == 0) gState.s3 = 1;  // xorshift must never be all zero
}

Random::State Random::state() { return gState; }
void Random::setState(State s) { gState = s; }

std::uint32_t Random::nextUInt() {
    // xorshift128
    std::uint32_t t = gState.s0 ^ (gState.s0 << 11);
    gState.s0 = gState.s1;
    gState.s1 = gState.s2;
    gState.s2 = gState.s3;
    gState.s3 = gState.s3 ^ (gState.s3 >> 19) ^ t ^ (t >> 8);
    return gState.s3;
}

float Random::value() {
    // 23 random bits over 2^23 - 1, so 0 and 1 are both reachable.
    return static_cast<float>(nextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::range(float a, float b) {
    float t = value();
    float r = a + (b - a) * t;
    float lo = a < b ? a : b, hi = a < b ? b : a;
    return r < lo ? lo : (r > hi ? hi : r);
}

int Random::range(int a, int b) {
    // Even an empty range takes its draw, so that a die of no sides does not shift the draws after it.
    if (a == b) {
        nextUInt();
        return a;
    }
    if (a < b) {
        std::uint32_t span = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a);
        return static_cast<int>(static_cast<std::uint32_t>(a) + nextUInt() % span);
    }
    std::uint32_t span = static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b);
    return static_cast<int>(static_cast<std::uint32_t>(a) - nextUInt() % span);
}

Vector2 Random::insideUnitCircle() {
    float r = std::sqrt(value());
    float theta = value() * 2.0f * mathf::PI;
    return {r * std::cos(theta), r * std::sin(theta)};
}

Vector3 Random::onUnitSphere() {
    float z = range(-1.0f, 1.0f);
    float theta = value() * 2.0f * mathf::PI;
    float r = std::sqrt(1.0f - z * z);
    return {r * std::cos(theta), r * std::sin(theta), z};
}

}  // namespace engine
