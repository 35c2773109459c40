#pragma once
// The kind of an in-run reward (wheels, spins).
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class RewardTypeInGame : int {
    Diamond = 0,
    Gold = 1,
    Dice1 = 2,
    Dice2 = 3,
    Dice3 = 4,
    Dice4 = 5,
    Dice5 = 6,
    Dice6 = 7,
    HealPotion = 8,
    RevivePotion = 9,
    Discount70 = 10,
    Discount30 = 11,
    Hero = 12,
    MagicCard = 13,
};

template <>
struct EnumNameList<RewardTypeInGame> {
    static constexpr std::array<std::string_view, 14> names{
        "Diamond", "Gold",       "Dice1",        "Dice2",      "Dice3",      "Dice4", "Dice5",
        "Dice6",   "HealPotion", "RevivePotion", "Discount70", "Discount30", "Hero",  "MagicCard"};
};

// The wheels call it by the kind of a slice.
using SpinRewardType = RewardTypeInGame;

}  // namespace game
