#pragma once
// The lucky-spin wheel: eight slices whose amounts grow with the spin round (x1, x2, then x3).
#include <array>

#include "src/data/design/RewardTypeInGame.h"
#include "src/data/design/TriState.h"

namespace game {

struct LuckySpinItem {
    int amount = 0;
    RewardTypeInGame rewardTypeInGame = RewardTypeInGame::Diamond;
    // The slice's place on the wheel, so a slice of any round is found at its slot.
    int slot = 0;
    bool operator==(const LuckySpinItem&) const = default;
};

class LuckySpinHelper {
public:
    LuckySpinHelper() = delete;

    static const std::array<LuckySpinItem, 8>& wheel();
    // 1 for round 1, 2 for round 2, 3 for every other round.
    static int roundMultiplier(int round);
    static std::array<LuckySpinItem, 8> getListLuckySpinByAmount(int round);
    static TriState getReachingState(int round);
};

}  // namespace game
