/*
 * Pairs the progression enums with name arrays indexed by value, counted from 0 without gaps.
 * Adding a member means adding its name at the same position and raising the array size; a wrong
 * order still compiles and gives values the wrong names.
 */
#pragma once
// Enumerations of lobby progression records. Member names are stored data (design files, saved keys).
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

// The seasonal attendance events.
enum class AttendanceType : int {
    // There is no None here: a default EventAttendanceAsset already counts as the 14-day event.
    Attendance14Day = 0,
    Attendance7Day = 1,
};

template <>
struct EnumNameList<AttendanceType> {
    static constexpr std::array<std::string_view, 2> names{"Attendance14Day", "Attendance7Day"};
};

// The marker of a stage entry.
enum class LevelState : int {
    Normal = 0,
    Vip = 1,
    Special = 2,
};

template <>
struct EnumNameList<LevelState> {
    static constexpr std::array<std::string_view, 3> names{"Normal", "Vip", "Special"};
};

// What an achievement counts.
enum class AchievementType : int {
    // Also the default of AchievementAsset, so a type left unset looks like a gold achievement.
    EarnGold = 0,
    EarnDiamond = 1,
    MakeInAppPurchase = 2,
    UnlockHero = 3,
    UnlockHeroSkin = 4,
    UpgradeHero = 5,
    UpgradeArtifact = 6,
    UpgradeTalent = 7,
    KillBoss = 8,
    ClearWaveNormal = 9,
    ClearWaveHard = 10,
    ClearWaveHell = 11,
    UnlockArtifact = 12,
    WatchAds = 13,
    OpenChest = 14,
    UpgradeEquipment = 15,
    KillMonster = 16,
    KillElite = 17,
    VisitVillage = 18,
    BuyHero = 19,
    BuyMagicCard = 20,
    RescuePrison = 21,
};

template <>
struct EnumNameList<AchievementType> {
    static constexpr std::array<std::string_view, 22> names{"EarnGold", "EarnDiamond", "MakeInAppPurchase", "UnlockHero", "UnlockHeroSkin", "UpgradeHero", "UpgradeArtifact", "UpgradeTalent", "KillBoss", "ClearWaveNormal", "ClearWaveHard", "ClearWaveHell", "UnlockArtifact", "WatchAds", "OpenChest", "UpgradeEquipment", "KillMonster", "KillElite", "VisitVillage", "BuyHero", "BuyMagicCard", "RescuePrison"};
};

// The condition under which a relic effect applies.
enum class BuffConditionType : int {
    // StringBuffIncrement has a separate hasCondition flag, so the type alone does not tell
    // whether a condition is present.
    None = 0,
    TileEmpty = 1,
    DiscountMagicCardShop = 2,
    RecoverCoinGoldenRoulette = 3,
    BattleTime = 4,
};

template <>
struct EnumNameList<BuffConditionType> {
    static constexpr std::array<std::string_view, 5> names{"None", "TileEmpty", "DiscountMagicCardShop", "RecoverCoinGoldenRoulette", "BattleTime"};
};

// The dungeons of the lobby.
enum class DungeonType : int {
    None = 0,
    // Dungeons and their tickets come in the same order but with different numbers: ChallengeGorge
    // is 1, its ticket 10 in CurrencyType and 6 in RewardType.
    ChallengeGorge = 1,
    DarkMaze = 2,
    BossHunt = 3,
};

template <>
struct EnumNameList<DungeonType> {
    static constexpr std::array<std::string_view, 4> names{"None", "ChallengeGorge", "DarkMaze", "BossHunt"};
};

}  // namespace game
