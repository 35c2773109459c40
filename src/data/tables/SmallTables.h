#pragma once
// Small progression rules, one table or rule a class: the summon pity counter, unlocked talents and their
// buff, the gold-spin wheel, wave-bonus rates and high scores.
#include <array>
#include <string>
#include <vector>

#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/RewardTypeInGame.h"

namespace game {

class SummonHelper {
public:
    static constexpr int kPity = 25;

    static bool isSkipNewHeroAnimation();
    // A toggle: stores the opposite of the current flag.
    static void setSkipNewHeroAnimation();
    static int getNumberOfSummonHero();
    static void increasingNumberOfSummonHero(int amount);
    // 25 right after every multiple of 25, 1 just before it: the summon that gives a Legendary hero.
    static int getNumberOfSummonHeroRemainToReceiveLegendaryHero();
    static int getValueTicket();
    static void updateTicket(int amount);
};

enum class TalentBuffType : int {
    None = 0,
    Damage = 1,
    AttackSpeed = 2,
    AttackRange = 3,
    CritRate = 4,
    CritDamage = 5,
    GoldBed = 6,
    HpDoor = 7,
    TrapRate = 8,
    RepairStation = 9,
    CruxcifixStunRate = 10,
    SummonRate = 11,
    KillBossBonus = 12,
    LowHpDoorAttackBuff = 13,
    HpFridge = 14,
    HpHealDoor = 15,
    DoorRepairCD = 16,
};

template <>
struct EnumNameList<TalentBuffType> {
    static constexpr std::array<std::string_view, 17> names{
        "None",          "Damage",       "AttackSpeed",       "AttackRange", "CritRate",      "CritDamage",
        "GoldBed",       "HpDoor",       "TrapRate",          "RepairStation", "CruxcifixStunRate", "SummonRate",
        "KillBossBonus", "LowHpDoorAttackBuff", "HpFridge", "HpHealDoor",  "DoorRepairCD"};
};

// One talent icon of the lobby, by the target it buffs.
struct TalentDisplay {
    BuffTarget buffTarget;
    std::string icon;
};

class TalentHelper {
public:
    static bool isTalentUnlocked(int talentId);
    static void setTalentUnlocked(int talentId);
    // Per talent row in design order: the right-hand talent when unlocked, then the row's unlocked talents.
    static void getTalentBuff(BuffHolder& outterBuff);
    static BuffHolder buildTalentBuff();
    // Text key of the type's display text; empty for None and unknown values.
    static std::string getTalentString(TalentBuffType type);
    // The icon of the first display with the target's entity and stat; empty when none matches.
    static std::string getIconTalent(const std::vector<TalentDisplay>& mapTalentIcon, const BuffTarget& target);
};

struct GoldSpinReward {
    int amount = 0;
    RewardTypeInGame rewardType = RewardTypeInGame::Diamond;
};

class GoldSpinRewardTable {
public:
    // Slice i at wheel position i.
    static const std::array<GoldSpinReward, 8>& slices();
};

class WaveBonusHelper {
public:
    // The bonus whose value is shown unscaled and kept out of the history.
    static constexpr int kSpecialBonusId = 4;

    static bool shouldAddToHistory(const WaveBonusAsset& asset) { return asset.id != kSpecialBonusId; }
    static float getWaveBonusRateByGrade(ColorGrade grade);
    static std::string getStringWaveBonusEffect(const WaveBonusAsset& asset);
};

class HighScoreHelper {
public:
    static int getBestCrossedRoundParty1();
    // Stored only when greater than the best.
    static void checkToSetBestCrossedRoundParty1(int round);
    static int getWinningStreakPvp();
    static int increaseWinningStreakPvp();
    static void resetWinningStreakPvp();
};

}  // namespace game
