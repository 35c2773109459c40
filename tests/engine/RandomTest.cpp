/*
 * Checks the bounds, repeatability and shapes of the static random generator, whose state is
 * shared, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, IntRangeExcludesUpperAndReachesLower) {
    Random::initState(7);
    std::set<int> seen;
    // With 2000 draws over six values, missing one is practically impossible, and the fixed seed
    // makes the result repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(1, 7);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(Random, DegenerateAndReversedIntRanges) {
    Random::initState(1);
    EXPECT_EQ(Random::range(5, 5), 5);
    for (int i = 0; i < 500; ++i) {
        // Reversed bounds still exclude the second argument and include the first, so 5 can come
        // up and 2 cannot.
        int v = Random::range(5, 2);  // (2, 5]
        ASSERT_GT(v, 2);
        ASSERT_LE(v, 5);
    }
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::range(0, 1), 0);
}

TEST(Random, FloatRangeStaysInsideBothBoundsEitherWay) {
    Random::initState(3);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Random::range(2.0f, -1.0f);
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 2.0f);
    }
}

TEST(Random, SameSeedRepeatsAndStateRoundTrips) {
    Random::initState(42);
    std::vector<float> a;
    for (int i = 0; i < 10; ++i) a.push_back(Random::value());
    Random::initState(42);
    // Saved after seeding and before the first draw, so restoring it must give the first value
    // again.
    auto saved = Random::state();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::value(), a[i]);
    Random::setState(saved);
    EXPECT_EQ(Random::value(), a[0]);
    Random::initState(43);
    EXPECT_NE(Random::value(), a[0]);
}

TEST(Random, CirclePointsInsideAndSpherePointsOnSurface) {
    Random::initState(9);
    for (int i = 0; i < 500; ++i) {
        // The small margins allow for float rounding.
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
    }
}
