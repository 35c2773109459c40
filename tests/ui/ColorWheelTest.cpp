// The colour wheel: six one-channel steps per cycle, each a third of the round's duration.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "src/ui/widgets/ColorWheelTweener.h"

namespace {
using namespace game;
using engine::Color;

class ColorWheelTest : public engine::testing::EngineFixture {};

TEST_F(ColorWheelTest, OneCycleLastsTwiceTheRoundAndEndsOnce) {
    std::vector<Color> seen;
    int done = 0;
    ColorWheelTweener::tweenColorWheel(1, 0.3f, [&](Color c) { seen.push_back(c); }, [&] { ++done; });
    step();
    ASSERT_FALSE(seen.empty());
    // The first sample is already past pure red: red stays at 1 while blue starts to rise, with
    // green still 0.
    EXPECT_FLOAT_EQ(seen.front().r, 1);
    EXPECT_GT(seen.front().b, 0);
    EXPECT_FLOAT_EQ(seen.front().g, 0);
    // A 0.3 s round gives 0.1 s steps and a 0.6 s cycle, so 0.55 s is still inside the sixth step
    // and 0.62 s is past the end.
    stepSeconds(0.55);
    EXPECT_EQ(done, 0);
    stepSeconds(0.07);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(seen.back(), Color::red());
    for (const Color& c : seen) EXPECT_FLOAT_EQ(c.a, 1);
    stepSeconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(ColorWheelTest, EachCycleStartsAgainAtRed) {
    std::vector<Color> seen;
    int done = 0;
    ColorWheelTweener::tweenColorWheel(2, 0.3f, [&](Color c) { seen.push_back(c); }, [&] { ++done; });
    stepSeconds(0.61);
    // At 0.61 s the second cycle has just begun, so the next sample sits early in its first step:
    // red full, blue still low.
    const std::size_t firstCycle = seen.size();
    EXPECT_EQ(done, 0);
    stepSeconds(0.62);
    EXPECT_EQ(done, 1);
    ASSERT_GT(seen.size(), firstCycle);
    EXPECT_FLOAT_EQ(seen[firstCycle].r, 1);
    EXPECT_FLOAT_EQ(seen[firstCycle].g, 0);
    EXPECT_LT(seen[firstCycle].b, 0.5f);
}

TEST_F(ColorWheelTest, NoCallbackStillTimesAndNoRoundsEndAtOnce) {
    int done = 0;
    ColorWheelTweener::tweenColorWheel(1, 0.3f, nullptr, [&] { ++done; });
    stepSeconds(0.62);
    EXPECT_EQ(done, 1);
    // With zero rounds the end callback runs inside the call, before any time step.
    ColorWheelTweener::tweenColorWheel(0, 0.3f, nullptr, [&] { ++done; });
    EXPECT_EQ(done, 2);
}

}  // namespace
