/*
 * Pairs each enum with an EnumNameList specialization that gives its member names in order of
 * value. Values start at 0 and have no gaps, so the name at index n belongs to value n. The
 * compiler does not compare the two lists: a member added, moved or renamed in one must be changed
 * the same way in the other.
 */
#pragma once
// Enumerations of cards and spells. Member names are stored data (design files, buff keys), misspellings included.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

// The effect of a bonus card.
enum class BonusCardId : int {
    None = 0,
    // For the move cards the value equals the number in the name, 1 to 6. A member inserted before
    // them would break that match and shift the names after it.
    Move1Tile = 1,
    Move2Tile = 2,
    Move3Tile = 3,
    Move4Tile = 4,
    Move5Tile = 5,
    Move6Tile = 6,
    Healing = 7,
    Revival = 8,
    Discount = 9,
    Gold = 10,
    Diamond = 11,
};

template <>
struct EnumNameList<BonusCardId> {
    // Diamond is 11, so with None at 0 the array needs 12 entries. More names than the size do not
    // compile, but fewer do, and leave empty names at the end.
    static constexpr std::array<std::string_view, 12> names{"None", "Move1Tile", "Move2Tile", "Move3Tile", "Move4Tile", "Move5Tile", "Move6Tile", "Healing", "Revival", "Discount", "Gold", "Diamond"};
};

// The effect of a magic card; None for a plain stat card.
enum class MagicCardId : int {
    None = 0,
    // Grades of one effect are separate members and do not lie at a fixed distance: AttackTwice is
    // 2 for Common, 7 for Rare and 20 for Epic. The grade therefore cannot be worked out from the
    // number.
    DebuffDurationCommon = 1,
    AttackTwiceCommon = 2,
    InstantlyCooldownCommon = 3,
    CooldownAfterUseCommon = 4,
    InvincibleDuration = 5,
    ReviveRare = 6,
    AttackTwiceRare = 7,
    // Some members start with a lower-case letter and the name list repeats it. Changing the case
    // is a rename of stored data, not a matter of style.
    critHitPetrifyProbability = 8,
    teamHealPerDiceRollRare = 9,
    critHitBurnProbability = 10,
    critHitFreezeProbability = 11,
    critHitStunProbability = 12,
    critHitRecoveryProbability = 13,
    DebuffDurationRare = 14,
    InstantlyCooldownRare = 15,
    InstantlyCooldownEpic = 16,
    ReviveEpic = 17,
    RestorationAfterStartBatte = 18,
    teamHealPerDiceRollEpic = 19,
    AttackTwiceEpic = 20,
    DebuffDurationEpic = 21,
    CooldownAfterUseEpic = 22,
    OneDamageChanceWhenHit = 23,
    PercentDefPerEnemy = 24,
    CoinTileRewardRare = 25,
    CoinFromVillageRare = 26,
    CoinWinRewardCommon = 27,
    CoinTileRewardCommon = 28,
    CoinFromVillageCommon = 29,
    CoinWinRewardRare = 30,
};

template <>
struct EnumNameList<MagicCardId> {
    // A quick check after an edit: AttackTwiceEpic has value 20 and must stay the 21st name.
    static constexpr std::array<std::string_view, 31> names{"None", "DebuffDurationCommon", "AttackTwiceCommon", "InstantlyCooldownCommon", "CooldownAfterUseCommon", "InvincibleDuration", "ReviveRare", "AttackTwiceRare", "critHitPetrifyProbability", "teamHealPerDiceRollRare", "critHitBurnProbability", "critHitFreezeProbability", "critHitStunProbability", "critHitRecoveryProbability", "DebuffDurationRare", "InstantlyCooldownRare", "InstantlyCooldownEpic", "ReviveEpic", "RestorationAfterStartBatte", "teamHealPerDiceRollEpic", "AttackTwiceEpic", "DebuffDurationEpic", "CooldownAfterUseEpic", "OneDamageChanceWhenHit", "PercentDefPerEnemy", "CoinTileRewardRare", "CoinFromVillageRare", "CoinWinRewardCommon", "CoinTileRewardCommon", "CoinFromVillageCommon", "CoinWinRewardRare"};
};

// A spell of the board.
enum class SpellId : int {
    // SpellAsset and SpellUpgradeAsset both start from None until an id is set.
    None = 0,
    Cruxcifix = 1,
    Trap = 2,
    Door = 3,
};

template <>
struct EnumNameList<SpellId> {
    static constexpr std::array<std::string_view, 4> names{"None", "Cruxcifix", "Trap", "Door"};
};

// The family of an auto-cast spell weapon.
enum class SpellGroup : int {
    None = 0,
    FireBall = 1,
    ForkedLightning = 2,
    Axe = 3,
    Bomb = 4,
    Blade = 5,
    EnergyBall = 6,
    MagicArrow = 7,
    Hellfire = 8,
    ThunderCalling = 9,
    RollingStone = 10,
    SwordWind = 11,
    IceBolt = 12,
    ChaosDragon = 13,
    BlackHole = 14,
    Tornado = 15,
    Spark = 16,
    ShootingStar = 17,
    Boomerang = 18,
    PoisonCloud = 19,
    BabyDragon = 20,
    Laser = 21,
    Missile = 22,
    Bubble = 23,
    Thorns = 24,
    ChainLightning = 25,
};

template <>
struct EnumNameList<SpellGroup> {
    // ChainLightning is 25 and stands last of 26 names; a new group goes after it, with value 26
    // and the size raised to 27.
    static constexpr std::array<std::string_view, 26> names{"None", "FireBall", "ForkedLightning", "Axe", "Bomb", "Blade", "EnergyBall", "MagicArrow", "Hellfire", "ThunderCalling", "RollingStone", "SwordWind", "IceBolt", "ChaosDragon", "BlackHole", "Tornado", "Spark", "ShootingStar", "Boomerang", "PoisonCloud", "BabyDragon", "Laser", "Missile", "Bubble", "Thorns", "ChainLightning"};
};

// The class of a spell or of the equipment that helps it.
enum class SpellClass : int {
    None = 0,
    Vegetable = 1,
    Meat = 2,
    Seafood = 3,
};

template <>
struct EnumNameList<SpellClass> {
    // SpellAsset.spellClass and EquipmentAsset.affectedClass share this enum, so a spell and its
    // equipment can be matched by comparing values.
    static constexpr std::array<std::string_view, 4> names{"None", "Vegetable", "Meat", "Seafood"};
};

}  // namespace game
