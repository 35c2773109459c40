/*
 * Checks the wheels' angle arithmetic on plain numbers, with no window or frames. All cases use
 * eight slices of 45 degrees. Some results keep their full turns, so that a wheel can move on
 * without jumping back, while slot numbers are reduced to 0 to 7.
 */
#include <gtest/gtest.h>

#include "src/events/wheels/WheelMath.h"

namespace game {
namespace {

// The end is the nearest slice angle plus 1800 plus 45 for each slice ahead: from 90 with 3 ahead,
// 90 + 1800 + 135 = 2025. From 100 the start first snaps to 90, giving 1890.
struct SpinEndRow {
    float from;
    int slicesAhead;
    float end;
};
class GoldSpinEnd : public ::testing::TestWithParam<SpinEndRow> {};

TEST_P(GoldSpinEnd, FiveTurnsPlusTheDrawnSlicesFromTheNearestSlot) {
    EXPECT_FLOAT_EQ(WheelMath::goldSpinEnd(GetParam().from, 8, GetParam().slicesAhead), GetParam().end);
}
INSTANTIATE_TEST_SUITE_P(Table, GoldSpinEnd,
                         ::testing::Values(SpinEndRow{0, 0, 1800}, SpinEndRow{0, 7, 2115}, SpinEndRow{90, 3, 2025},
                                           SpinEndRow{100, 0, 1890},
                                           // 22.5 is half a slice: it rounds to the even slot, 0.
                                           SpinEndRow{22.5f, 1, 1845}, SpinEndRow{67.5f, 0, 1890}));

// The settled angle is the slot's position in the turn nearest to the wheel: 719 with slot 0 goes
// to 720, and -10 goes to 0.
struct SettleRow {
    float angle;
    int slot;
    float settled;
};
class GoldSpinSettle : public ::testing::TestWithParam<SettleRow> {};

TEST_P(GoldSpinSettle, SettlesTheShortWayOntoTheSlot) {
    EXPECT_FLOAT_EQ(WheelMath::settleAngle(GetParam().angle, GetParam().slot, 8), GetParam().settled);
}
// From 350 the wheel goes on to 360 rather than sweeping back round to 0.
INSTANTIATE_TEST_SUITE_P(Table, GoldSpinSettle,
                         ::testing::Values(SettleRow{350, 0, 360}, SettleRow{100, 2, 90}, SettleRow{10, 0, 0},
                                           SettleRow{-10, 0, 0}, SettleRow{719, 0, 720}, SettleRow{316, 7, 315}));

// Thirty percent of 45 degrees is 13.5, so 13 past a slice stays and 14 goes on. The index counts
// on through full turns: 1813 gives 40, five turns of eight, and 1814 gives 41.
struct LuckyRow {
    float angle;
    int index;
};
class LuckySettle : public ::testing::TestWithParam<LuckyRow> {};

TEST_P(LuckySettle, UnderThirtyPercentOfASliceStaysElseGoesOn) {
    EXPECT_EQ(WheelMath::luckySettleIndex(GetParam().angle, 8), GetParam().index);
}
INSTANTIATE_TEST_SUITE_P(Table, LuckySettle,
                         ::testing::Values(LuckyRow{10, 0}, LuckyRow{20, 1}, LuckyRow{45 + 10, 1}, LuckyRow{45 + 20, 2},
                                           LuckyRow{1800 + 13, 40}, LuckyRow{1800 + 14, 41}, LuckyRow{0, 0}));

TEST(WheelSlots, NearestSlotReadsTheReducedAngleWithHalvesToEven) {
    EXPECT_EQ(WheelMath::nearestSlot(0, 8), 0);
    EXPECT_EQ(WheelMath::nearestSlot(350, 8), 0);
    EXPECT_EQ(WheelMath::nearestSlot(100, 8), 2);
    EXPECT_EQ(WheelMath::nearestSlot(-45, 8), 7);
    EXPECT_EQ(WheelMath::nearestSlot(22.5f, 8), 0);
    // 67.5 is one and a half slices and rounds up to the even 2, whereas 22.5 above is half a
    // slice and rounds down to 0.
    EXPECT_EQ(WheelMath::nearestSlot(67.5f, 8), 2);
    EXPECT_EQ(WheelMath::nearestSlot(2115, 8), 7);
    // Unlike the slot, which is 0 for 350, the slice angle is not wrapped and stays 360.
    EXPECT_FLOAT_EQ(WheelMath::nearestSliceAngle(350, 8), 360);
}

}  // namespace
}  // namespace game
