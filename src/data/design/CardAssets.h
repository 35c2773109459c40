/*
 * Plain data records for cards, relics, gems, wave bonuses, spells and equipment. They carry no
 * checks of their own: PersistenceAsset reads lists of them from JSON and refuses repeated ids for
 * relics and magic cards. Effects take two shapes, a typed BuffTarget with a value, or a text with
 * the values that belong to it.
 */
#pragma once
// Design records of cards, relics, gems, fates, spells and equipment.
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "src/data/design/BuffFormations.h"
#include "src/data/design/CardEnums.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/UnitEnums.h"
#include "src/data/design/ValueFormations.h"

namespace game {

// Looked up by cardId, not by the inherited id; the first record with the asked cardId wins.
struct BonusCardAsset : IdAsset {
    BonusCardId cardId = BonusCardId::None;
    std::string cardName;
    std::string cardIcon;
    StringFormation valueFormation;
};

// Looked up by the inherited id, since several plain stat cards can share the cardId None.
struct MagicCardAsset : IdAsset {
    BuffTarget buffTarget;
    MagicCardId cardId = MagicCardId::None;
    Elemental elemental = Elemental::None;
    std::string cardName;
    std::string cardIcon;
    Grade grade = Grade::None;
    StringValueIncrement valueIncrement;
};

struct RelicAsset : IdAsset {
    std::string icon;
    std::string displayName;
    std::string description;
    // The element whose heroes get the exclusive effect.
    Elemental elementalExclusive = Elemental::None;
    Grade grade = Grade::None;
    std::vector<StringBuffIncrement> listBuffFormation;
};

// Without an id field this record cannot go through the loader's check for repeated ids.
struct GemAsset {
    Grade grade = Grade::None;
    std::string icon;
    std::string nameGem;
};

struct WaveBonusAsset {
    int id = 0;
    ColorGrade grade = ColorGrade::None;
    std::string displayName;
    // A pattern with one argument.
    std::string description;
    float value1 = 0;
    engine::Color colorTextName;
    std::string icon;
};

// Adds no field, but as a type of its own it keeps fates and wave bonuses in separate lists. The
// loader fills it through its base part.
struct FateAsset : WaveBonusAsset {};

struct SpellUpgradeAsset {
    int id = 0;
    ColorGrade grade = ColorGrade::None;
    SpellGroup affectedGroup = SpellGroup::None;
    std::string displayName;
    std::string description;
    StringFormation buffEffect;
    SpellId spellId = SpellId::None;

    void setSpellId(SpellId value) { spellId = value; }
};

struct SpellAsset {
    SpellId spellId = SpellId::None;
    SpellGroup spellGroup = SpellGroup::None;
    SpellClass spellClass = SpellClass::None;
    bool isExclusive = false;
    std::string displayName;
    std::string description;
    std::string icon;
    std::string iconAwakening;
    std::vector<SpellUpgradeAsset> listUpgradeAsset;
};

struct SpellTrainingAsset {
    int id = 0;
    ColorGrade grade = ColorGrade::None;
    SpellGroup affectedGroup = SpellGroup::None;
    std::string displayName;
    StringFormation buffEffect;
};

struct EquipmentAsset {
    int id = 0;
    ColorGrade grade = ColorGrade::None;
    SpellClass affectedClass = SpellClass::None;
    std::string icon;
    std::string displayName;
    // A pattern filled with the displayed values of listValue.
    std::string description;
    std::vector<ValueFormation> listValue;
    std::vector<BuffFormation> listBuffFormation;
};

}  // namespace game
