#pragma once
// A hero's final battle stats for the run: its design base plus the run player's buffs for heroes of its
// element and profession, F = (base + buff).value x (1 + (base + buff).percent), with star growth
// 1 + (star - 1) x 0.15 on attack, defence and hp. Life steal and skill cooldown take the percent parts only.
#include <string>

#include "src/data/buffs/BuffValue.h"
#include "src/data/design/UnitAssets.h"

namespace game {

class Player;
class RHero;

class HeroStatus {
public:
    static constexpr float kStarGrowth = 0.15f;

    explicit HeroStatus(RHero& hero);

    void updateStat();
    BuffValue getBaseStat(StatType stat) const;
    std::string getStringValueBuffStat(StatType stat) const;

    RHero& hero() const { return hero_; }
    float atkDmg() const { return atkDmg_; }
    float def() const { return def_; }
    float maxHp() const { return maxHp_; }
    float atkSpeed() const { return atkSpeed_; }
    float movSpeed() const { return movSpeed_; }
    float atkRange() const { return atkRange_; }
    float critRate() const { return critRate_; }
    float critDmg() const { return critDmg_; }
    float skilCDPercent() const { return skilCDPercent_; }
    float trueDmg() const { return trueDmg_; }
    float lifeSteal() const { return lifeSteal_; }
    float recovery() const { return recovery_; }

private:
    BuffValue summed(StatType stat) const;

    RHero& hero_;
    const HeroAsset* heroAsset_;
    Player* player_;
    float atkDmg_ = 0;
    float def_ = 0;
    float maxHp_ = 0;
    float atkSpeed_ = 0;
    float movSpeed_ = 0;
    float atkRange_ = 0;
    float critRate_ = 0;
    float critDmg_ = 0;
    float skilCDPercent_ = 0;
    float trueDmg_ = 0;
    float lifeSteal_ = 0;
    float recovery_ = 0;
};

}  // namespace game
