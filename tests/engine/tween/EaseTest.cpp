/*
 * Compares each listed easing curve with reference values at five points, then checks its two ends
 * and progress outside 0 to 1. One table feeds both tests, so a curve is covered by giving it a
 * row. The first test allows a tolerance, the second compares exactly.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Reference values worked out in double precision from the closed-form curves (back overshoot 1.70158,
// in-out back 1.70158 x 1.525, elastic period 0.3 / 0.45 with a quarter-period phase, bounce 7.5625 / 2.75).
struct EaseCase {
    Ease ease;
    const char* name;
    // Indexed in step with ts in the first test; the order of the two must stay the same.
    std::array<double, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Rows can be checked against each other. An out curve is its in curve turned round, 1 - in(1 -
// t): OutQuad at 0.75 is 1 - 0.0625 = 0.9375. The first half of InOutQuad is InQuad at double
// speed and half size: at 0.25 it is InQuad(0.5) / 2 = 0.125. Back and elastic break this second
// rule because their in-out forms use other constants: InBack(0.5) / 2 is about -0.044, not
// -0.0997.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InSine, "InSine", {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
    {Ease::OutSine, "OutSine", {0, 0.382683432, 0.707106781, 0.923879533, 1}},
    {Ease::InOutSine, "InOutSine", {0, 0.146446609, 0.5, 0.853553391, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125, 0.5, 0.875, 1}},
    {Ease::InCubic, "InCubic", {0, 0.015625, 0.125, 0.421875, 1}},
    {Ease::OutCubic, "OutCubic", {0, 0.578125, 0.875, 0.984375, 1}},
    {Ease::InOutCubic, "InOutCubic", {0, 0.0625, 0.5, 0.9375, 1}},
    {Ease::InQuart, "InQuart", {0, 0.00390625, 0.0625, 0.31640625, 1}},
    {Ease::OutQuart, "OutQuart", {0, 0.68359375, 0.9375, 0.99609375, 1}},
    {Ease::InOutQuart, "InOutQuart", {0, 0.03125, 0.5, 0.96875, 1}},
    {Ease::InQuint, "InQuint", {0, 0.0009765625, 0.03125, 0.237304688, 1}},
    {Ease::OutQuint, "OutQuint", {0, 0.762695312, 0.96875, 0.999023438, 1}},
    {Ease::InOutQuint, "InOutQuint", {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InExpo, "InExpo", {0, 0.00552427173, 0.03125, 0.176776695, 1}},
    {Ease::OutExpo, "OutExpo", {0, 0.823223305, 0.96875, 0.994475728, 1}},
    {Ease::InOutExpo, "InOutExpo", {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InCirc, "InCirc", {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
    {Ease::OutCirc, "OutCirc", {0, 0.661437828, 0.866025404, 0.968245837, 1}},
    {Ease::InOutCirc, "InOutCirc", {0, 0.0669872981, 0.5, 0.933012702, 1}},
    {Ease::InElastic, "InElastic", {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
    {Ease::OutElastic, "OutElastic", {0, 0.911611652, 1.015625, 1.00552427, 1}},
    {Ease::InOutElastic, "InOutElastic", {0, 0.0119694444, 0.5, 0.988030556, 1}},
    {Ease::InBack, "InBack", {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
    {Ease::OutBack, "OutBack", {0, 0.817409688, 1.0876975, 1.06413656, 1}},
    {Ease::InOutBack, "InOutBack", {0, -0.0996818437, 0.5, 1.09968184, 1}},
    {Ease::InBounce, "InBounce", {0, 0.02734375, 0.234375, 0.52734375, 1}},
    {Ease::OutBounce, "OutBounce", {0, 0.47265625, 0.765625, 0.97265625, 1}},
    {Ease::InOutBounce, "InOutBounce", {0, 0.1171875, 0.5, 0.8828125, 1}},
};

TEST(Ease, EachCurveMatchesItsClosedFormAtFivePoints) {
    // These five are exact in binary, so the tolerance covers just the curve's own float
    // arithmetic and the rounded references.
    const float ts[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const EaseCase& c : kCases)
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(evaluateEase(c.ease, ts[i]), c.at[i], 2e-6) << c.name << " t=" << ts[i];
}

TEST(Ease, EndsAreExactAndProgressOutsideTheRangeIsClamped) {
    for (const EaseCase& c : kCases) {
        // Exact equality: a curve such as InExpo, 2^(10(t - 1)), gives about 0.001 at 0 if left to
        // its formula, so the ends need their own handling.
        EXPECT_EQ(evaluateEase(c.ease, 0), 0.0f) << c.name;
        EXPECT_EQ(evaluateEase(c.ease, 1), 1.0f) << c.name;
        // The progress is clamped, not the result: inside the range OutBack still reaches 1.0877.
        EXPECT_EQ(evaluateEase(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(evaluateEase(c.ease, 1.5f), 1.0f) << c.name;
    }
}

}  // namespace
