#pragma once
// The run's player: its roster, its held magic cards, its in-run coins and the buffs the battle reads. Only
// what the board and the battle ask of it so far; the roster and card offers come with the rest of the run
// player. Two buff holders (the player's own and the magic cards'); a hero buff is filed as Hero + stat,
// optionally followed by an element or a profession, and a hero of that element and profession gets all
// three summed.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/board/player/RHero.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/UnitEnums.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/data/design/CardEnums.h"

namespace game {

class Player : public engine::Behaviour {
public:
    bool isMain = true;
    std::vector<std::unique_ptr<RHero>> listHero;
    std::vector<MagicCardBuffEntry> listMagicCard;

    int coin() const { return coin_; }
    // A negative amount spends; the coins never go below 0.
    void updateCoin(int amount, bool notify);
    // The held card of that id, or null.
    const MagicCardBuffEntry* getMagicCard(MagicCardId id) const;
    // The card's first value at its star, 0 when not held.
    float getMagicCardFirstValue(MagicCardId id) const;

    RHero* addHero(const HeroAsset* heroAsset, int star);
    // Raises OnRemoveHero before the hero is freed.
    void onRemoveHero(RHero* hero);
    // The party becomes newListHero (heroes of this party, in their new order); from the end of the old
    // party, a hero kept raises OnHeroUpdateHpEvent and one left out is removed.
    void updateListHero(const std::vector<RHero*>& newListHero);

    bool checkIsFirstGame() const;
    void playedFirstGame();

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

    int coin_ = 0;
    BuffHolder mPlayerBuff;
    MagicCardBuff mMagicCardBuff;
};

}  // namespace game
