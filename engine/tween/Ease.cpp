#include "engine/tween/Ease.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "engine/core/MathTypes.h"

namespace engine {
namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kTwoPi = 2.0f * mathf::PI;

float outBounce(float t) {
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

float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float pow2(float t) { return t * t; }
float pow3(float t) { return t * t * t; }
float pow4(float t) { return pow2(t) * pow2(t); }
float pow5(float t) { return pow4(t) * t; }


}  // namespace

// In the order of Ease.
const EaseCurve detail::kEaseCurves[] = {
    // Linear
    [](float t) { return t; },
    // InSine
    [](float t) { return 1 - std::cos(t * mathf::PI / 2); },
    // OutSine
    [](float t) { return std::sin(t * mathf::PI / 2); },
    // InOutSine
    [](float t) { return -(std::cos(mathf::PI * t) - 1) / 2; },
    // InQuad
    [](float t) { return pow2(t); },
    // OutQuad
    [](float t) { return 1 - pow2(1 - t); },
    // InOutQuad
    [](float t) { return inOut(t, pow2); },
    // InCubic
    [](float t) { return pow3(t); },
    // OutCubic
    [](float t) { return 1 - pow3(1 - t); },
    // InOutCubic
    [](float t) { return inOut(t, pow3); },
    // InQuart
    [](float t) { return pow4(t); },
    // OutQuart
    [](float t) { return 1 - pow4(1 - t); },
    // InOutQuart
    [](float t) { return inOut(t, pow4); },
    // InQuint
    [](float t) { return pow5(t); },
    // OutQuint
    [](float t) { return 1 - pow5(1 - t); },
    // InOutQuint
    [](float t) { return inOut(t, pow5); },
    // InExpo
    [](float t) { return std::pow(2.0f, 10 * t - 10); },
    // OutExpo
    [](float t) { return 1 - std::pow(2.0f, -10 * t); },
    // InOutExpo
    [](float t) { return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2; },
    // InCirc
    [](float t) { return 1 - std::sqrt(1 - pow2(t)); },
    // OutCirc
    [](float t) { return std::sqrt(1 - pow2(t - 1)); },
    // InOutCirc
    [](float t) {
        return t < 0.5f ? (1 - std::sqrt(1 - pow2(2 * t))) / 2 : (std::sqrt(1 - pow2(2 - 2 * t)) + 1) / 2;
    },
    // InElastic
    [](float t) { return -std::pow(2.0f, 10 * t - 10) * std::sin((t - 1 - 0.075f) * kTwoPi / 0.3f); },
    // OutElastic
    [](float t) { return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * kTwoPi / 0.3f) + 1; },
    // InOutElastic
    [](float t) {
        float s = std::sin((2 * t - 1 - 0.1125f) * kTwoPi / 0.45f);
        return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * s / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
    },
    // InBack
    [](float t) { return (kBack + 1) * pow3(t) - kBack * pow2(t); },
    // OutBack
    [](float t) { return 1 + (kBack + 1) * pow3(t - 1) + kBack * pow2(t - 1); },
    // InOutBack
    [](float t) {
        return t < 0.5f ? pow2(2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                        : (pow2(2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
    },
    // InBounce
    [](float t) { return 1 - outBounce(1 - t); },
    // OutBounce
    [](float t) { return outBounce(t); },
    // InOutBounce
    [](float t) { return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2; },
};
static_assert(std::size(detail::kEaseCurves) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

float evaluateEase(Ease ease, float t) {
    // The ends are pinned so that a tween lands exactly on its start and end values.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return easeCurve(ease)(t);
}

}  // namespace engine
