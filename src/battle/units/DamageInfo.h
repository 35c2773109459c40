#pragma once
// The damage record of one hit. A value: each hit builds its own with make(), so a nested hit (thorns,
// a damage-over-time tick, a take-damage listener) can never change a record someone still reads, and no
// factor of an earlier hit carries into a later one. Building one allocates nothing.
#include <cstdint>

#include "src/data/design/UnitEnums.h"

namespace game {

class DamageInfo {
public:
    // A fresh record: every factor 0, neither critical nor passive.
    static DamageInfo make(double baseDamage, Elemental elemental);

    DamageInfo& setIsCritical(bool isCrit);
    DamageInfo& setIsPassiveDamage(bool isPassiveDamage);
    // These three add to their factor.
    DamageInfo& updateDamageBuffCrit(double amount);
    DamageInfo& updateDamageBuffSkill(double amount);
    DamageInfo& updateDamageBuffMonster(double amount);
    // This one replaces its factor.
    DamageInfo& updateDamageBuffElemental(double amount);

    double baseDamage() const { return baseDamage_; }
    double damageBuffOutterFinal() const { return damageBuffOutterFinal_; }
    double damageBuffSkill() const { return damageBuffSkill_; }
    double damageBuffElemental() const { return damageBuffElemental_; }
    double damageBuffCrit() const { return damageBuffCrit_; }
    double damageBuffMonster() const { return damageBuffMonster_; }
    bool isPassiveDamage() const { return isPassiveDamage_; }
    Elemental elemental() const { return elemental_; }
    bool isCrit() const { return isCrit_; }

    // base x (1 + skill) x (crit ? 1 + crit : 1) x (1 + monster) x (1 + elemental), in that order in double,
    // truncated toward zero; a product beyond the int64 range saturates.
    std::int64_t damage() const;

private:
    double baseDamage_ = 0;
    double damageBuffOutterFinal_ = 0;
    double damageBuffSkill_ = 0;
    double damageBuffElemental_ = 0;
    double damageBuffCrit_ = 0;
    double damageBuffMonster_ = 0;
    bool isPassiveDamage_ = false;
    Elemental elemental_ = Elemental::None;
    bool isCrit_ = false;
};

}  // namespace game
