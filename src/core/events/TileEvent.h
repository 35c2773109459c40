#pragma once
// The event of a board tile. Rings use Empty and the later values; None and Boss carry no event of their own.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class TileEvent : int {
    None = 0,
    Empty = 1,
    Coin = 2,
    Coin2 = 3,
    Village = 4,
    Barrack = 5,
    MagicShop = 6,
    Treasure1 = 7,
    Crock = 8,
    Rescue = 9,
    Health = 10,
    Minion = 11,
    Elite = 12,
    Boss = 13,
    Fortune = 14,
    Knock = 15,
    GoldenRoulette = 16,
    Treasure2 = 17,
    TowerClimbing = 18,
    Defense = 19,
    FightForSurvival = 20,
    RacingDice = 21,
};

template <>
struct EnumNameList<TileEvent> {
    static constexpr std::array<std::string_view, 22> names{
        "None",      "Empty", "Coin",           "Coin2",     "Village",       "Barrack", "MagicShop",
        "Treasure1", "Crock", "Rescue",         "Health",    "Minion",        "Elite",   "Boss",
        "Fortune",   "Knock", "GoldenRoulette", "Treasure2", "TowerClimbing", "Defense", "FightForSurvival",
        "RacingDice"};
};

}  // namespace game
