/*
 * Names the destinations a source row can have and pairs them with their text names through the
 * EnumNameList specialization.
 */
#pragma once
// Where a row of the resource source popup leads.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

// Values run from 0 to 8 without a gap, which lets the name table below line up with them by
// position.
enum class SourceGotoType : int {
    None = 0,
    RelicKeyDungeon = 1,
    RelicKeyDailyLogin = 2,
    RelicKeyStartnerPack = 3,
    SummonTicketDungeon = 4,
    SummonTicketPlayStage = 5,
    SummonTicketStartnerPack = 6,
    ReserveStoneShop = 7,
    ReserveStonePatrol = 8,
};

template <>
struct EnumNameList<SourceGotoType> {
    // Keep the order of the enum: value 7, ReserveStoneShop, has its name at index 7. A new value
    // needs its name at the matching place and a larger array size.
    static constexpr std::array<std::string_view, 9> names{"None",
                                                           "RelicKeyDungeon",
                                                           "RelicKeyDailyLogin",
                                                           "RelicKeyStartnerPack",
                                                           "SummonTicketDungeon",
                                                           "SummonTicketPlayStage",
                                                           "SummonTicketStartnerPack",
                                                           "ReserveStoneShop",
                                                           "ReserveStonePatrol"};
};

}  // namespace game
