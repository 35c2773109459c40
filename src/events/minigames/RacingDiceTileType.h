/*
 * Numbers the tile kinds from 0 to 11 without gaps and pairs them with a name table in the same
 * order.
 */
#pragma once
// The kind of a racing-dice tile.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class RacingDiceTileType : int {
    None = 0,
    ALotOfGold = 1,
    ABitOfGold = 2,
    NormalChest = 3,
    SpecialChest = 4,
    Gem = 5,
    Knock = 6,
    Hole = 7,
    Slot = 8,
    BossWorldTicket = 9,
    BlackMarket = 10,
    RockPaperScissors = 11,
};

template <>
struct EnumNameList<RacingDiceTileType> {
    // Position equals value: Gem is 5 and sits at index 5. A new kind needs its name at the
    // matching place and a larger size.
    static constexpr std::array<std::string_view, 12> names{
        "None",  "ALotOfGold", "ABitOfGold", "NormalChest",     "SpecialChest", "Gem",
        "Knock", "Hole",       "Slot",       "BossWorldTicket", "BlackMarket",  "RockPaperScissors"};
};

}  // namespace game
