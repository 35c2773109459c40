#pragma once
// The run player: so far only the buffs the battle reads. Two holders (the player's own and the magic
// cards'); a hero buff is filed as Hero + stat, optionally followed by an element or a profession, and a
// hero of that element and profession gets all three summed.
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class Player {
public:
    BuffHolder& playerBuff() { return mPlayerBuff; }
    const MagicCardBuff& magicCardBuff() const { return mMagicCardBuff; }
    void updateCardBuff(const MagicCardBuff& magicCardBuff) { mMagicCardBuff = magicCardBuff; }

    // Both holders summed at the key of (entity, stat).
    BuffValue getBuffValue(EntityType entity, StatType stat) const;
    BuffValue getHeroBuff(StatType stat, Elemental elemental, Profession profession) const;

    BuffValue getHeroAttackBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Atk, e, p); }
    BuffValue getHeroDefenseBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Def, e, p); }
    BuffValue getHeroMaxHpBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Hp, e, p); }
    BuffValue getHeroAttackSpeedBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::AtkSpeed, e, p); }
    BuffValue getHeroAttackRangeBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::AtkRange, e, p); }
    BuffValue getHeroCritRateBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::CritRate, e, p); }
    BuffValue getHeroCritDamageBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::CritDamage, e, p); }
    BuffValue getHeroTrueDamageBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::TrueDmg, e, p); }
    BuffValue getHeroLifeStealBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::LifeSteal, e, p); }
    BuffValue getHeroRecoveryBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Recovery, e, p); }
    BuffValue getHeroCooldownBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::CooldownSkill, e, p); }

private:
    BuffValue sum(const std::string& key) const;

    BuffHolder mPlayerBuff;
    MagicCardBuff mMagicCardBuff;
};

}  // namespace game
