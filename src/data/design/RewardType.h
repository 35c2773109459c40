/*
 * Names what a PackageItem can grant and gives each kind its stored name through an array indexed
 * by value. The kind also decides how the item's itemId is read: a hero for HeroFragment, a relic
 * for RelicFragment. Values run from 0 to 26 without gaps, and a new kind belongs at the end of
 * both lists, so that existing numbers and names keep their places.
 */
#pragma once
// The kind of a reward package item.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class RewardType : int {
    // Zero is a real reward, not an empty mark: a default PackageItem is a Diamond item with
    // amount 0.
    Diamond = 0,
    Gold = 1,
    Stamina = 2,
    GoldenKey = 3,
    MagicRune = 4,
    RedBean = 5,
    ChallengeGorgeDungeonTicket = 6,
    DarkMazeDungeonTicket = 7,
    BossHuntDungeonTicket = 8,
    AdFree = 9,
    FreeAdTicket = 10,
    // For this kind and for HeroFragment, loading checks a positive itemId in stage and package
    // rewards against the relic or hero list.
    RelicFragment = 11,
    HeroSkin = 12,
    Ad = 13,
    EquipmentAdvancementStone = 14,
    EquipmentEnhancementStone = 15,
    HeroFragment = 16,
    NormalChest = 17,
    SpecialChest = 18,
    UserXp = 19,
    BattlePassXp = 20,
    // A key, the relic chest it is named after and the plain chest are three different rewards:
    // NormalRelicChestKey is 21, NormalRelicChest 24 and NormalChest 17. CurrencyType numbers the
    // same key 13.
    NormalRelicChestKey = 21,
    SpecialRelicChestKey = 22,
    TalentEnhancementStone = 23,
    NormalRelicChest = 24,
    SpecialRelicChest = 25,
    SummonTicket = 26,
};

template <>
struct EnumNameList<RewardType> {
    // SummonTicket is 26, hence 27 names. A line dropped from the middle still compiles, but
    // shifts each later name by one and leaves the last one empty.
    static constexpr std::array<std::string_view, 27> names{"Diamond",
                                                            "Gold",
                                                            "Stamina",
                                                            "GoldenKey",
                                                            "MagicRune",
                                                            "RedBean",
                                                            "ChallengeGorgeDungeonTicket",
                                                            "DarkMazeDungeonTicket",
                                                            "BossHuntDungeonTicket",
                                                            "AdFree",
                                                            "FreeAdTicket",
                                                            "RelicFragment",
                                                            "HeroSkin",
                                                            "Ad",
                                                            "EquipmentAdvancementStone",
                                                            "EquipmentEnhancementStone",
                                                            "HeroFragment",
                                                            "NormalChest",
                                                            "SpecialChest",
                                                            "UserXp",
                                                            "BattlePassXp",
                                                            "NormalRelicChestKey",
                                                            "SpecialRelicChestKey",
                                                            "TalentEnhancementStone",
                                                            "NormalRelicChest",
                                                            "SpecialRelicChest",
                                                            "SummonTicket"};
};

}  // namespace game
