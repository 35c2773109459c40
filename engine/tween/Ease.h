#pragma once
// Easing curves: each maps progress t in [0, 1] to eased progress, 0 at t = 0 and 1 at t = 1 exactly.
// Back curves overshoot by 1.70158 (in-out: 1.70158 x 1.525); elastic curves have a period of 0.3
// (in-out: 0.45) and no extra amplitude.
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

// The curve alone, for t strictly inside (0, 1), where it is what evaluateEase gives: the ends need no pin.
using EaseCurve = float (*)(float);
namespace detail {
extern const EaseCurve kEaseCurves[];
}
inline EaseCurve easeCurve(Ease ease) { return detail::kEaseCurves[static_cast<int>(ease)]; }

}  // namespace engine
