/*
 * Converts between a wheel's running angle and its slices. Slot reads go through reduce and then
 * roundHalfEven, while the two settle functions work on the unreduced angle, so turns already made
 * are kept. slotCount must not be zero, since step and slotOf divide by it.
 */
#include "src/events/wheels/WheelMath.h"

#include <cmath>

namespace game {

float WheelMath::reduce(float angle) {
    float reduced = std::fmod(angle, kFullTurn);
    if (reduced < 0) reduced += kFullTurn;
    // A tiny negative remainder plus 360 can round to exactly 360 in float, which has to read as
    // 0.
    return reduced >= kFullTurn ? 0.0f : reduced;
}

int WheelMath::roundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

int WheelMath::slotOf(int sliceIndex, int slotCount) {
    const int slot = sliceIndex % slotCount;
    return slot < 0 ? slot + slotCount : slot;
}

int WheelMath::nearestSlot(float angle, int slotCount) {
    // With eight slots, 350 / 45 rounds to 8, which slotOf wraps to 0.
    return slotOf(roundHalfEven(reduce(angle) / step(slotCount)), slotCount);
}

float WheelMath::nearestSliceAngle(float angle, int slotCount) {
    return step(slotCount) * static_cast<float>(roundHalfEven(reduce(angle) / step(slotCount)));
}

float WheelMath::goldSpinEnd(float from, int slotCount, int slicesAhead) {
    const int current = roundHalfEven(reduce(from) / step(slotCount));
    // From 100 with eight slots and 3 ahead: 45 x (3 + 2 + 40) = 2025, which shows slot 5.
    return step(slotCount) * static_cast<float>(slicesAhead + current + 5 * slotCount);
}

int WheelMath::luckySettleIndex(float angle, int slotCount) {
    const float sliceStep = step(slotCount);
    float remainder = std::fmod(angle, sliceStep);
    if (remainder < 0) remainder += sliceStep;
    const float kept = remainder < 0.3f * sliceStep ? angle : angle + sliceStep;
    // With a step of 45, 100 is 10 into its slice and gives 2, while 110 is 20 in and gives 3.
    // Floor, not truncation, keeps negative angles right: -40 gives -1.
    return static_cast<int>(std::floor(kept / sliceStep));
}

float WheelMath::settleAngle(float angle, int slot, int slotCount) {
    const float target = step(slotCount) * static_cast<float>(slotOf(slot, slotCount));
    // The offset is folded into half a turn either way: from 350 to slot 0 it goes from -350 to
    // 10, so the wheel ends at 360.
    float offset = std::fmod(target - angle, kFullTurn);
    if (offset > kFullTurn / 2) offset -= kFullTurn;
    if (offset < -kFullTurn / 2) offset += kFullTurn;
    return angle + offset;
}

}  // namespace game
