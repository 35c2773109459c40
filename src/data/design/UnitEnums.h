#pragma once
// Enumerations of units and of what buffs act on. Member names are stored data (design files, buff keys).
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

// The rarity of a hero, relic, card or gem.
enum class Grade : int {
    None = 0,
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
};

template <>
struct EnumNameList<Grade> {
    static constexpr std::array<std::string_view, 5> names{"None", "Common", "Rare", "Epic", "Legendary"};
};

// The element of a unit.
enum class Elemental : int {
    None = 0,
    Fire = 1,
    Water = 2,
    Electro = 3,
    Earth = 4,
    Light = 5,
    Shadow = 6,
};

template <>
struct EnumNameList<Elemental> {
    static constexpr std::array<std::string_view, 7> names{"None", "Fire", "Water", "Electro", "Earth", "Light", "Shadow"};
};

// The fighting role of a hero.
enum class Profession : int {
    None = 0,
    Vanguard = 1,
    Ronin = 2,
    Luminar = 3,
    Arcanist = 4,
    Striker = 5,
};

template <>
struct EnumNameList<Profession> {
    static constexpr std::array<std::string_view, 6> names{"None", "Vanguard", "Ronin", "Luminar", "Arcanist", "Striker"};
};

// What a buff acts on.
enum class EntityType : int {
    None = 0,
    Hero = 1,
    Enemy = 2,
    Pet = 3,
    Coin = 4,
    MagicCard = 5,
    BonusCard = 6,
    Daimond = 7,
    Tile = 8,
};

template <>
struct EnumNameList<EntityType> {
    static constexpr std::array<std::string_view, 9> names{"None", "Hero", "Enemy", "Pet", "Coin", "MagicCard", "BonusCard", "Daimond", "Tile"};
};

// The stat a buff changes. AtkDefHp buffs attack, defence and hp together.
enum class StatType : int {
    None = 0,
    Atk = 1,
    Def = 2,
    Hp = 3,
    AtkSpeed = 4,
    AtkRange = 5,
    CritRate = 6,
    CritDamage = 7,
    Duration = 8,
    Interval = 9,
    MovSpeed = 10,
    TriggerRate = 11,
    Penetration = 12,
    ResourceGain = 13,
    BeginningValue = 14,
    DmgTaken = 15,
    StunDuration = 16,
    DmgToStunned = 17,
    Recovery = 18,
    LifeSteal = 19,
    TrueDmg = 20,
    CooldownSkill = 21,
    AtkDefHp = 22,
    LimitCount = 23,
    GoldenRouletteAttempts = 24,
    ShopAttempts = 25,
    RescueRange = 26,
    HealingPotion = 27,
    TreasureChestChance = 28,
    TileEmptyTriggerRate = 29,
};

template <>
struct EnumNameList<StatType> {
    static constexpr std::array<std::string_view, 30> names{"None", "Atk", "Def", "Hp", "AtkSpeed", "AtkRange", "CritRate", "CritDamage", "Duration", "Interval", "MovSpeed", "TriggerRate", "Penetration", "ResourceGain", "BeginningValue", "DmgTaken", "StunDuration", "DmgToStunned", "Recovery", "LifeSteal", "TrueDmg", "CooldownSkill", "AtkDefHp", "LimitCount", "GoldenRouletteAttempts", "ShopAttempts", "RescueRange", "HealingPotion", "TreasureChestChance", "TileEmptyTriggerRate"};
};

// The kind of a hero or enemy skill.
enum class HeroSkillType : int {
    None = 0,
    Lightning = 1,
    Tornado = 2,
    Health = 3,
    Poison = 4,
    RainArrows = 5,
};

template <>
struct EnumNameList<HeroSkillType> {
    static constexpr std::array<std::string_view, 6> names{"None", "Lightning", "Tornado", "Health", "Poison", "RainArrows"};
};

// The kind of an enemy's own skill.
enum class EnemySkillType : int {
    None = 0,
    Frenzy = 1,
    Necromancy = 2,
    Curse = 3,
    LifeDrain = 4,
    Fear = 5,
    LowMorale = 6,
    Sacrifice = 7,
    Meteor = 8,
};

template <>
struct EnumNameList<EnemySkillType> {
    static constexpr std::array<std::string_view, 9> names{"None", "Frenzy", "Necromancy", "Curse", "LifeDrain", "Fear", "LowMorale", "Sacrifice", "Meteor"};
};

// How a repeated effect combines with the running one.
enum class StackType : int {
    NoStackLonger = 0,
    NoStackShorter = 1,
    StackValue = 2,
    StackTime = 3,
};

template <>
struct EnumNameList<StackType> {
    static constexpr std::array<std::string_view, 4> names{"NoStackLonger", "NoStackShorter", "StackValue", "StackTime"};
};

// The colour rank of wave bonuses, fates, spells and equipment.
enum class ColorGrade : int {
    None = 0,
    White = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Red = 5,
    Cyan = 6,
};

template <>
struct EnumNameList<ColorGrade> {
    static constexpr std::array<std::string_view, 7> names{"None", "White", "Green", "Blue", "Purple", "Red", "Cyan"};
};

}  // namespace game
