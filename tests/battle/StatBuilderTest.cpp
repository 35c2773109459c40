/*
 * Checks the arithmetic of the float and the double stat builder: the value is the base times one
 * plus the buff, whichever was set first. The inverse of a zero value is the largest finite
 * number, not infinity.
 */
#include <gtest/gtest.h>

#include <limits>

#include "src/battle/units/StatBuilder.h"
#include "src/battle/units/StatBuilderLong.h"

namespace {

using game::StatBuilder;
using game::StatBuilderLong;

TEST(StatBuilderTest, NewBuilderIsZeroWithLargestInverse) {
    StatBuilder b;
    EXPECT_EQ(b.value(), 0);
    EXPECT_EQ(b.inverseValue(), std::numeric_limits<float>::max());
    StatBuilderLong l;
    EXPECT_EQ(l.value(), 0);
    EXPECT_EQ(l.inverseValue(), std::numeric_limits<double>::max());
}

TEST(StatBuilderTest, UpdatesInEitherOrder) {
    EXPECT_FLOAT_EQ(StatBuilder().updateBaseValue(10).updateBuff(0.5f).value(), 15);
    EXPECT_FLOAT_EQ(StatBuilder().updateBuff(0.5f).updateBaseValue(10).value(), 15);
    // A buff of -1 takes away the whole base: 10 * (1 - 1) = 0.
    EXPECT_FLOAT_EQ(StatBuilder().updateBaseValue(10).updateBuff(-1).value(), 0);
    EXPECT_FLOAT_EQ(StatBuilder().updateBaseValue(4).inverseValue(), 0.25f);
    EXPECT_DOUBLE_EQ(StatBuilderLong().updateBaseValue(1e12).updateBuff(0.5f).value(), 1.5e12);
    // 1.5e12 does not fit in 32 bits, so this also shows that the whole-number form is wider.
    EXPECT_EQ(StatBuilderLong().updateBaseValue(1e12).updateBuff(0.5f).valueLong(), 1500000000000LL);
}

TEST(StatBuilderTest, TruncatesTowardZero) {
    EXPECT_EQ(StatBuilder().updateBaseValue(2.9f).valueInt(), 2);
    // Rounding down would give -3 here; the conversion drops the fraction and gives -2.
    EXPECT_EQ(StatBuilder().updateBaseValue(-2.9f).valueInt(), -2);
    EXPECT_EQ(StatBuilderLong().updateBaseValue(-2.9).valueLong(), -2);
}

TEST(StatBuilderTest, ResetClearsAll) {
    StatBuilder b;
    b.updateBaseValue(3).updateBuff(2).reset();
    EXPECT_EQ(b.baseValue(), 0);
    EXPECT_EQ(b.buff(), 0);
    EXPECT_EQ(b.value(), 0);
    StatBuilderLong l;
    l.updateBaseValue(3).updateBuff(2).reset();
    EXPECT_EQ(l.baseValue(), 0);
    EXPECT_EQ(l.buff(), 0);
    EXPECT_EQ(l.value(), 0);
}

}  // namespace
