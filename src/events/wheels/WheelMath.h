#pragma once
// Angles of the eight-slice wheels. A wheel at angle step x i shows slot i under its pointer; angles grow
// with the spin and are reduced into [0, 360) only to read a slot.
namespace game {

class WheelMath {
public:
    WheelMath() = delete;

    static constexpr float kFullTurn = 360.0f;

    static float step(int slotCount) { return kFullTurn / static_cast<float>(slotCount); }
    // Into [0, 360).
    static float reduce(float angle);
    // Halves go to the even neighbour.
    static int roundHalfEven(float value);
    // The slot under the pointer at this angle (nearest slot, halves to even).
    static int nearestSlot(float angle, int slotCount);
    // The nearest slice angle within [0, 360], the one the pointer ticks on.
    static float nearestSliceAngle(float angle, int slotCount);

    // The gold-spin wheel: five turns plus `slicesAhead` slices past the slot it stands nearest to.
    static float goldSpinEnd(float from, int slotCount, int slicesAhead);
    // The lucky spin's settle: a wheel stopped within the first 30 % of a slice stays on it, else it goes on
    // to the next one. The slice count from angle 0, not reduced; its angle is step x that count.
    static int luckySettleIndex(float angle, int slotCount);
    // The angle equal to slot's angle (mod 360) that lies nearest to `angle`, so a settle never sweeps back
    // round the wheel.
    static float settleAngle(float angle, int slot, int slotCount);
    static int slotOf(int sliceIndex, int slotCount);
};

}  // namespace game
