/*
 * Checks the RMaths helpers against values worked out by hand, from interpolation and springs to
 * rounding and random results. Plain TEST cases call the functions directly, while the spring
 * cases use an engine fixture because the function also depends on the global frame time, which
 * step() sets. The random cases share the global Random source, so they seed it first and then
 * count draws or replay them from a saved state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "src/core/utils/RMaths.h"
#include "tests/core/DrawCount.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::drawsMadeBy;

void expectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(RMaths, LerpClosesTheSameShareOfTheGapPerSixtiethOfASecond) {
    struct Case {
        float rate, dt, expected;
    };
    // The share of the gap left after dt is (1 - rate) to the power dt * 60. With rate 0.1 and a
    // gap of 10, 1/30 s leaves 10 * 0.9 * 0.9 = 8.1, hence 1.9. Rates outside 0 to 1 act as the
    // nearest bound: 2 lands on the target, -1 does not move.
    for (const Case& c :
         {Case{0.1f, 1 / 60.0f, 1.0f}, Case{0.1f, 1 / 30.0f, 1.9f}, Case{0.1f, 0.0f, 0.0f}, Case{1.0f, 0.01f, 10.0f},
          Case{2.0f, 0.5f, 10.0f}, Case{0.0f, 1.0f, 0.0f}, Case{-1.0f, 1.0f, 0.0f}}) {
        EXPECT_NEAR(RMaths::Lerp(0.0f, 10.0f, c.rate, c.dt), c.expected, 1e-4f) << c.rate << " " << c.dt;
    }
    const Vector3 v = RMaths::Lerp(Vector3(0, 10, -10), Vector3(10, 10, 0), 0.1f, 1 / 60.0f);
    expectNear(v, {1, 10, -9}, 1e-4f);
    const engine::Color32 c =
        RMaths::Lerp(engine::Color32{0, 100, 255, 255}, engine::Color32{255, 0, 0, 255}, 0.5f, 1 / 60.0f);
    // About 127.5 either way: truncated toward zero, never rounded up.
    EXPECT_EQ(c.r, 127);
    EXPECT_EQ(c.b, 127);
    EXPECT_EQ(c.a, 255);
    const engine::Quaternion q =
        RMaths::Lerp(engine::Quaternion::identity(), engine::Quaternion::angleAxis(90, {0, 0, 1}), 1.0f, 0.1f);
    EXPECT_NEAR(q.z, engine::Quaternion::angleAxis(90, {0, 0, 1}).z, 1e-6f);
}

class RMathsSpring : public engine::testing::EngineFixture {};

TEST_F(RMathsSpring, SmoothsTheVelocityOverTheEngineFrameTime) {
    step();  // a frame of 1/120 s: Time::deltaTime is not 0
    float current = 0, velocity = 0;
    // The position moves by the new velocity times the passed 0.1 s, not by the frame's 1/120 s:
    // the velocity becomes about 7.896 and the position about 0.79.
    RMaths::Spring(current, 1.0f, velocity, 0.5f, 2.0f, 1.0f, 0.1f);
    // speed 1 takes the spring velocity at once: omega = 4 pi, h = 0.05.
    const float omega = 4.0f * 3.1415927f;
    const float springVelocity = omega * (omega * 0.05f) * 1.0f;
    EXPECT_FLOAT_EQ(velocity, springVelocity);
    EXPECT_FLOAT_EQ(current, springVelocity * 0.1f);

    float still = 0, v0 = 3;
    RMaths::Spring(still, 1.0f, v0, 0.5f, 2.0f, 0.0f, 0.1f);  // speed 0 never changes the velocity
    EXPECT_NEAR(v0, 3.0f, 1e-5f);
    EXPECT_NEAR(still, 0.3f, 1e-5f);
}

TEST_F(RMathsSpring, AZeroFrameTimeKeepsTheVelocityButStillMoves) {
    // A time scale of 0 makes the next frame's deltaTime 0, which freezes the velocity. The
    // position still advances by the passed step: 1 + 2 * 0.1 = 1.2.
    engine::Time::setTimeScale(0);
    step();
    float current = 1, velocity = 2;
    RMaths::Spring(current, 5.0f, velocity, 0.5f, 2.0f, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(velocity, 2.0f);
    EXPECT_FLOAT_EQ(current, 1.2f);
    Vector2 p{0, 0}, pv{1, -1};
    RMaths::Spring(p, Vector2{3, 3}, pv, 0.5f, 0.0f, 1.0f, 0.5f);
    EXPECT_EQ(p, Vector2(0.5f, -0.5f));
    engine::Time::setTimeScale(1);
}

TEST(RMaths, AnglesAndDirections) {
    // One turn at most is removed before the clamp. -400 + 360 = -40 is in range, but 725 - 360 =
    // 365 still exceeds 360 and clamps to it; a full reduction would give 5.
    EXPECT_FLOAT_EQ(RMaths::ClampAngle(-400, -90, 90), -40);
    EXPECT_FLOAT_EQ(RMaths::ClampAngle(725, 0, 360), 360);
    EXPECT_FLOAT_EQ(RMaths::ClampAngle(45, 0, 90), 45);
    // Angles run clockwise from the first vector to the second, so a quarter turn to the left
    // counts as 270 and one to the right as 90. A zero vector yields 0.
    EXPECT_NEAR(RMaths::AngleBetween({1, 0}, {0, 1}), 270, 1e-4f);
    EXPECT_NEAR(RMaths::AngleBetween({1, 0}, {0, -1}), 90, 1e-4f);
    EXPECT_FLOAT_EQ(RMaths::AngleBetween({0, 0}, {0, 1}), 0);
    EXPECT_FLOAT_EQ(RMaths::AngleBetween({2, 0}, {5, 0}), 0);
    expectNear(RMaths::RotatePointAroundPivot(Vector3(2, 0, 5), Vector3(1, 0, 0), 90.0f), {1, 1, 0});
    expectNear(RMaths::RotatePointAroundPivot(Vector3(2, 0, 0), Vector3(1, 0, 0),
                                              engine::Quaternion::angleAxis(90, {0, 0, 1})),
               {1, 1, 0});
    expectNear(RMaths::DirectionFromAngle(60, 30), {1, 0, 0});
    expectNear(RMaths::DirectionFromAngle2D(60, 30), {0, 1, 0});
    const Vector2 offset = RMaths::calculateOffsetByDegreeAndDistance(180, 2);
    EXPECT_NEAR(offset.x, -2, 1e-5f);
    const Vector2 same{3, 4};
    EXPECT_EQ(RMaths::RotateVector2(same, 0), same);
    const Vector2 turned = RMaths::RotateVector2({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    expectNear(RMaths::getDirectionFromBaseAndAngleOffet({1, 0, 0}, 90), {0, 1, 0});
    // The result is the unscaled triple product, not a sign: the cross of the first two is (0, 0,
    // 2), and 2 * 3 = 6.
    EXPECT_FLOAT_EQ(RMaths::AngleDirection({1, 0, 0}, {0, 2, 0}, {0, 0, 3}), 6);
    const engine::Quaternion look = RMaths::LookAt2D({0, 1});
    expectNear(look * Vector3(1, 0, 0), {0, 1, 0});
}

TEST(RMaths, ProjectionOntoASegment) {
    // A segment of zero length gives back its single point. Otherwise the foot is held between the
    // ends: x = 9 stops at 4 and x = -2 stops at 0.
    expectNear(RMaths::ProjectPointOnLine({5, 5, 0}, {1, 1, 0}, {1, 1, 0}), {1, 1, 0});
    expectNear(RMaths::ProjectPointOnLine({9, 3, 0}, {0, 0, 0}, {4, 0, 0}), {4, 0, 0});
    expectNear(RMaths::ProjectPointOnLine({-2, 3, 0}, {0, 0, 0}, {4, 0, 0}), {0, 0, 0});
    expectNear(RMaths::ProjectPointOnLine({2, 3, 0}, {0, 0, 0}, {4, 0, 0}), {2, 0, 0});
    EXPECT_FLOAT_EQ(RMaths::DistanceBetweenPointAndLine({2, 3, 0}, {0, 0, 0}, {4, 0, 0}), 3);
}

TEST(RMaths, RoundingVariantsKeepTheirOwnRules) {
    EXPECT_EQ(RMaths::RoundVector3({0.5f, 1.5f, -2.5f}), Vector3(0, 2, -2));
    struct Case {
        float value;
        int decimals;
        float expected;
    };
    // The scale is 10 x decimals: 2 rounds to twentieths, 3 to thirtieths.
    for (const Case& c : {Case{1.234f, 2, 1.25f}, Case{2.5f, 0, 2.0f}, Case{3.5f, -1, 4.0f}, Case{1.26f, 1, 1.3f},
                          Case{1.0f / 3.0f, 3, 10.0f / 30.0f}}) {
        // For 2 decimals, 1.234 * 20 = 24.68 rounds to 25, and 25 / 20 = 1.25. Zero or negative
        // decimals round to whole numbers, halves going to the even one.
        EXPECT_FLOAT_EQ(RMaths::RoundToDecimal(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    }
    // The value is cut toward zero to a multiple of 0.5: 0.99 * 2 = 1.98 is cut to 1, which gives
    // 0.5.
    for (const auto& [a, expected] : std::vector<std::pair<float, float>>{
             {0.99f, 0.5f}, {0.74f, 0.5f}, {-0.74f, -0.5f}, {1.5f, 1.5f}, {2.2f, 2.0f}}) {
        EXPECT_FLOAT_EQ(RMaths::RoundToNearestHalf(a), expected) << a;
    }
    // The fraction is cut first, then an odd integer moves one away from zero: 2.9 gives 2, 3
    // gives 4. 1e20 saturates at the odd INT_MAX, which has no room above it, so the result is
    // INT_MAX - 1.
    for (const auto& [n, expected] :
         std::vector<std::pair<float, int>>{{1, 2}, {3, 4}, {-1, -2}, {0.9f, 0}, {2.9f, 2}, {1e20f, INT_MAX - 1}}) {
        EXPECT_EQ(RMaths::roundToNearestEvenNumber(n), expected) << n;
    }
    EXPECT_EQ(RMaths::roundToNearestEvenNumber(NAN), 0);
}

TEST(RMaths, ClosestValueTiesFollowTheSignOfTheValue) {
    // On a tie, true picks the lower number and false the higher, whatever the list order: 5 with
    // true gives 4, -5 with true gives -6. An empty list yields 0.
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(5, std::vector<float>{4, 6}, true), 4);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(5, std::vector<float>{4, 6}, false), 6);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(-5, std::vector<float>{-4, -6}, false), -4);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(-5, std::vector<float>{-6, -4}, true), -6);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(2.2f, std::vector<float>{0, 1, 2, 3}, true), 2);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(1, std::vector<float>{}, true), 0);
}

TEST(RMaths, ClampRemapApproachAndSum) {
    // The upper bound is applied last, so it wins when the bounds are crossed: 5 is raised to 10,
    // then cut to 0. The two flags switch the lower and upper bound on separately.
    EXPECT_FLOAT_EQ(RMaths::Clamp(5, 10, 0, true, true), 0);
    EXPECT_FLOAT_EQ(RMaths::Clamp(5, 10, 0, false, true), 0);
    EXPECT_FLOAT_EQ(RMaths::Clamp(-5, 0, 10, false, true), -5);
    EXPECT_FLOAT_EQ(RMaths::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(RMaths::Remap(20, 0, 10, 0, 1), 2);
    EXPECT_FLOAT_EQ(RMaths::Remap01(2.5f, 0, 10), 0.25f);
    EXPECT_TRUE(std::isinf(RMaths::Remap01(1, 3, 3)));
    EXPECT_FLOAT_EQ(RMaths::Approach(0, 1, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(RMaths::Approach(0.9f, 1, 0.3f), 1);
    EXPECT_FLOAT_EQ(RMaths::Approach(1, 0, 0.3f), 0.7f);
    EXPECT_FLOAT_EQ(RMaths::Approach(1, 1.0000001f, 5), 1);
    EXPECT_FLOAT_EQ(RMaths::Approach(0, 1, -0.5f), -0.5f);
    EXPECT_EQ(RMaths::Sum(std::vector<int>{}), 0);
    EXPECT_EQ(RMaths::Sum(std::vector<int>{1, 2, 3}), 6);
    EXPECT_EQ(RMaths::Sum(std::vector<int>{INT_MAX, 1}), INT_MIN);  // wraps, defined
}

TEST(RMaths, RandomFunctionsMakeTheirStatedDraws) {
    engine::Random::initState(7);
    struct Case {
        const char* name;
        std::function<void()> call;
        int draws;
    };
    // An extra or dropped draw would shift the shared sequence for whatever draws next, so the
    // counts are part of the contract. The signed range takes one draw for the sign and one for
    // the size.
    const std::vector<Case> cases{
        {"RollADice", [] { RMaths::RollADice(6); }, 1},
        {"Chance", [] { RMaths::Chance(50); }, 1},
        {"getRandomSign", [] { RMaths::getRandomSign(); }, 1},
        {"signedRandomRange", [] { RMaths::signedRandomRange(1, 2); }, 2},
        {"RandomVector2",
         [] {
             RMaths::RandomVector2({0, 0}, {1, 1});
         },
         2},
        {"RandomVector3",
         [] {
             RMaths::RandomVector3({0, 0, 0}, {1, 1, 1});
         },
         3},
        {"RandomPointOnCircle", [] { RMaths::RandomPointOnCircle(2); }, 2},
        {"RandomPointOnSphere", [] { RMaths::RandomPointOnSphere(2); }, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(drawsMadeBy(c.call), c.draws) << c.name;
}

TEST(RMaths, RandomResultsFollowTheirDraws) {
    engine::Random::initState(11);
    for (int i = 0; i < 500; ++i) {
        const int d = RMaths::RollADice(6);
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 6);
        // Chance draws an integer from 0 to 99, so 99 passes for every draw and -1 for none.
        EXPECT_TRUE(RMaths::Chance(99));
        EXPECT_TRUE(RMaths::Chance(100));
        EXPECT_FALSE(RMaths::Chance(-1));
        const Vector2 p = RMaths::RandomPointOnCircle(3);
        EXPECT_NEAR(p.magnitude(), 3, 1e-4f);
        EXPECT_NEAR(RMaths::RandomPointOnSphere(2).magnitude(), 2, 1e-4f);
    }
    // Chance compares the draw with <=: a draw of 0 makes even Chance(0) true.
    engine::Random::initState(11);
    int zeroDraws = 0, chanceZero = 0;
    for (int i = 0; i < 5000; ++i) {
        // Restoring the saved state lets Chance(0) read the very draw that r came from. About one
        // draw in 100 is 0, so 5000 rounds give enough hits for the check after the loop.
        const engine::Random::State s = engine::Random::state();
        const int r = engine::Random::range(0, 100);
        engine::Random::setState(s);
        const bool chance = RMaths::Chance(0);
        EXPECT_EQ(chance, r == 0);
        zeroDraws += r == 0;
        chanceZero += chance;
    }
    EXPECT_GT(zeroDraws, 0);
    EXPECT_EQ(zeroDraws, chanceZero);
    // The sign and the signed range read the same unit draw.
    engine::Random::initState(3);
    const engine::Random::State s = engine::Random::state();
    // The first draw settles the sign, below 0.5 meaning plus, and the second the size. They must
    // be taken in this order to match the call under test.
    const float u = engine::Random::value();
    const float m = engine::Random::range(1.0f, 2.0f);
    engine::Random::setState(s);
    EXPECT_FLOAT_EQ(RMaths::signedRandomRange(1, 2), u < 0.5f ? m : -m);
    engine::Random::setState(s);
    EXPECT_EQ(RMaths::getRandomSign(), u < 0.5f ? 1 : -1);
}

}  // namespace
}  // namespace game
