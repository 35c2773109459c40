#pragma once
// Design records of heroes, enemies, elemental matchups and synergies.
#include <map>
#include <string>
#include <vector>

#include "src/data/buffs/BuffValue.h"
#include "src/data/design/BuffFormations.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/UnitEnums.h"
#include "src/data/design/ValueFormations.h"

namespace game {

struct EffectStat {
    StackType stackType = StackType::NoStackLonger;
    float value = 0;
    float duration = 0;
    float cooldown = 0;

    // Each changes this record and hands back a copy of it.
    EffectStat setValue(float value_) { value = value_; return *this; }
    EffectStat setDuration(float duration_) { duration = duration_; return *this; }
    EffectStat setCooldown(float cooldown_) { cooldown = cooldown_; return *this; }
    EffectStat clone() const { return *this; }
};

struct HeroSkillAsset {
    HeroSkillType skillType = HeroSkillType::None;
    std::string icon;
    std::string skillNameDisplay;
    StringFormation valueFormation;
    float duration = 0;
};

struct HeroAsset : IdAsset {
    std::string displayName;
    std::string preview;
    Grade grade = Grade::None;
    Elemental elemental = Elemental::None;
    Profession profession = Profession::None;
    std::map<StatType, BuffValue> mapBaseStat;
    float skillCD = 0;
    std::vector<StringFormation> skillUpgrade;
    std::vector<HeroSkillAsset> listSkill;
};

struct HeroTalentAsset : IdAsset {
    StringFormation buff;
    int maxStackCount = 0;
};

struct EnemyAsset : IdAsset {
    std::string preview;
    std::string displayName;
    std::string description;
    Elemental elemental = Elemental::None;
    std::map<StatType, BuffValue> mapBaseStat;
    float skillCD = 0;
    std::vector<HeroSkillAsset> listSkill;
};

struct EnemySkillAsset {
    EnemySkillType skillType = EnemySkillType::None;
    std::string icon;
    std::string skillNameDisplay;
    EffectStat effectStat;
    StringFormation valueFormation;
};

struct ElementalValueBuff {
    // Readers never go below -0.95.
    float value = 0;
    float duration = 0;
};

// Keyed by the target's element.
struct ElementalBuff {
    std::map<Elemental, ElementalValueBuff> mapElementalValueBuff;
};

// Keyed by the attacker's element.
struct ElementalBuffAsset {
    std::map<Elemental, ElementalBuff> mapElementalBuff;
};

// A synergy: buffs by hero-count threshold; the largest threshold not above the count applies alone.
struct BuffFormationAsset {
    bool isBuffElemental = false;
    Elemental elemental = Elemental::None;
    StringFormation description;
    Profession profession = Profession::None;
    std::map<int, ListBuffFormation> mapBuffFormation;
};

}  // namespace game
