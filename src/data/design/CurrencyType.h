/*
 * Lists what a price can be paid in, with the member names in an array indexed by value. Free is 0
 * and the default of PackagePricing.
 */
#pragma once
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

// The currency of a price.
enum class CurrencyType : int {
    Free = 0,
    Diamond = 1,
    // Gold is 2 here but 1 in RewardType, so a cast between the two enums gives the wrong item.
    Gold = 2,
    Iap = 3,
    Ad = 4,
    Event = 5,
    Stamina = 6,
    GoldenKey = 7,
    MagicRune = 8,
    RedBean = 9,
    ChallengeGorgeDungeonTicket = 10,
    DarkMazeDungeonTicket = 11,
    BossHuntDungeonTicket = 12,
    NormalRelicChestKey = 13,
    SpecialRelicChestKey = 14,
};

template <>
struct EnumNameList<CurrencyType> {
    static constexpr std::array<std::string_view, 15> names{"Free", "Diamond", "Gold", "Iap", "Ad", "Event", "Stamina", "GoldenKey", "MagicRune", "RedBean", "ChallengeGorgeDungeonTicket", "DarkMazeDungeonTicket", "BossHuntDungeonTicket", "NormalRelicChestKey", "SpecialRelicChestKey"};
};

}  // namespace game
