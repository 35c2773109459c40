#pragma once
// Easing curves: each maps progress t in [0, 1] to eased progress, 0 at t = 0 and 1 at t = 1 exactly.
// Back curves overshoot by 1.70158 (in-out: 1.70158 x 1.525); elastic curves have a period of 0.3
// (in-out: 0.45) and no extra amplitude.
#include <cmath>

#include "engine/core/MathTypes.h"

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The ease of a tween that sets none. Sequences run their timeline linearly unless given an ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1].
float evaluateEase(Ease ease, float t);

namespace detail {
inline constexpr float kBack = 1.70158f;
inline constexpr float kBackInOut = kBack * 1.525f;
inline constexpr float kTwoPi = 2.0f * mathf::PI;

inline float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

inline float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
inline float pow2(float t) { return t * t; }
inline float pow3(float t) { return t * t * t; }
inline float pow4(float t) { return pow2(t) * pow2(t); }
inline float pow5(float t) { return pow4(t) * t; }

}  // namespace detail

// The curve alone, for t strictly inside (0, 1), where it is what evaluateEase gives; inline, so that a
// tween's step can interleave it with its own work.
[[gnu::always_inline]] inline float easeCurve(Ease ease, float t) {
    using namespace detail;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * mathf::PI / 2);
        case Ease::OutSine: return std::sin(t * mathf::PI / 2);
        case Ease::InOutSine: return -(std::cos(mathf::PI * t) - 1) / 2;
        case Ease::InQuad: return pow2(t);
        case Ease::OutQuad: return 1 - pow2(1 - t);
        case Ease::InOutQuad: return inOut(t, pow2);
        case Ease::InCubic: return pow3(t);
        case Ease::OutCubic: return 1 - pow3(1 - t);
        case Ease::InOutCubic: return inOut(t, pow3);
        case Ease::InQuart: return pow4(t);
        case Ease::OutQuart: return 1 - pow4(1 - t);
        case Ease::InOutQuart: return inOut(t, pow4);
        case Ease::InQuint: return pow5(t);
        case Ease::OutQuint: return 1 - pow5(1 - t);
        case Ease::InOutQuint: return inOut(t, pow5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - pow2(t));
        case Ease::OutCirc: return std::sqrt(1 - pow2(t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - pow2(2 * t))) / 2 : (std::sqrt(1 - pow2(2 - 2 * t)) + 1) / 2;
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t - 1 - 0.075f) * kTwoPi / 0.3f);
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * kTwoPi / 0.3f) + 1;
        case Ease::InOutElastic: {
            float s = std::sin((2 * t - 1 - 0.1125f) * kTwoPi / 0.45f);
            return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * s / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
        }
        case Ease::InBack: return (kBack + 1) * pow3(t) - kBack * pow2(t);
        case Ease::OutBack: return 1 + (kBack + 1) * pow3(t - 1) + kBack * pow2(t - 1);
        case Ease::InOutBack:
            return t < 0.5f ? pow2(2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                            : (pow2(2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace engine
