#pragma once
// The gold-spin wheel's eight slices, in wheel order from the top, clockwise.
#include <array>

#include "src/data/design/RewardTypeInGame.h"

namespace game {

struct GoldSpinReward {
    int amount = 0;
    RewardTypeInGame reward = RewardTypeInGame::Gold;
};

class GoldSpinRewardTable {
public:
    GoldSpinRewardTable() = delete;

    static constexpr std::array<GoldSpinReward, 8> kSlices{{
        {1, RewardTypeInGame::Hero},
        {1, RewardTypeInGame::MagicCard},
        {500, RewardTypeInGame::Gold},
        {100, RewardTypeInGame::Diamond},
        {1, RewardTypeInGame::Hero},
        {1, RewardTypeInGame::MagicCard},
        {1, RewardTypeInGame::Hero},
        {1, RewardTypeInGame::MagicCard},
    }};
};

}  // namespace game
