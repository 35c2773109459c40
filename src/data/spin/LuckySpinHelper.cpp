/*
 * Supplies the wheel's slices for a spin round by scaling a fixed base wheel.
 */
#include "src/data/spin/LuckySpinHelper.h"

namespace game {

const std::array<LuckySpinItem, 8>& LuckySpinHelper::wheel() {
    using R = RewardTypeInGame;
    // Each slot number equals the slice's array index; the second four slices repeat the rewards
    // of the first four.
    static const std::array<LuckySpinItem, 8> slices{{{25, R::Diamond, 0}, {800, R::Gold, 1}, {50, R::Diamond, 2}, {1500, R::Gold, 3},
                                                      {25, R::Diamond, 4}, {800, R::Gold, 5}, {50, R::Diamond, 6}, {1500, R::Gold, 7}}};
    return slices;
}

int LuckySpinHelper::roundMultiplier(int round) { return round == 1 ? 1 : round == 2 ? 2 : 3; }

std::array<LuckySpinItem, 8> LuckySpinHelper::getListLuckySpinByAmount(int round) {
    // Works on a copy, so the shared base wheel stays at round 1 amounts. In round 2 slot 1 pays
    // 1600 gold, in round 3 it pays 2400.
    std::array<LuckySpinItem, 8> slices = wheel();
    for (LuckySpinItem& slice : slices) slice.amount *= roundMultiplier(round);
    return slices;
}

TriState LuckySpinHelper::getReachingState(int round) {
    if (round == 1) return TriState::State1;
    return round == 2 ? TriState::State2 : TriState::State3;
}

}  // namespace game
