/*
 * Collects the factors of one hit through chained setters and multiplies them only when damage()
 * is read, so different setters may come in any order and a later change shows in the next read.
 */
#include "src/battle/units/DamageInfo.h"

#include <cmath>
#include <limits>

namespace game {

DamageInfo DamageInfo::make(double baseDamage, Elemental elemental) {
    DamageInfo info;
    info.baseDamage_ = baseDamage;
    info.elemental_ = elemental;
    return info;
}

DamageInfo& DamageInfo::setIsCritical(bool isCrit) {
    isCrit_ = isCrit;
    return *this;
}

DamageInfo& DamageInfo::setIsPassiveDamage(bool isPassiveDamage) {
    isPassiveDamage_ = isPassiveDamage;
    return *this;
}

DamageInfo& DamageInfo::updateDamageBuffCrit(double amount) {
    damageBuffCrit_ += amount;
    return *this;
}

DamageInfo& DamageInfo::updateDamageBuffSkill(double amount) {
    damageBuffSkill_ += amount;
    return *this;
}

DamageInfo& DamageInfo::updateDamageBuffMonster(double amount) {
    damageBuffMonster_ += amount;
    return *this;
}

DamageInfo& DamageInfo::updateDamageBuffElemental(double amount) {
    damageBuffElemental_ = amount;
    return *this;
}

std::int64_t DamageInfo::damage() const {
    // The crit buff counts only on a critical hit: base 100, skill 0.5 and crit 1 give 300 when
    // critical, 150 when not.
    const double critFactor = isCrit_ ? 1 + damageBuffCrit_ : 1;
    double product = baseDamage_ * (1 + damageBuffSkill_);
    product *= critFactor;
    product *= 1 + damageBuffMonster_;
    product *= 1 + damageBuffElemental_;
    const double t = std::trunc(product);
    using Lim = std::numeric_limits<std::int64_t>;
    if (std::isnan(t)) return 0;
    // The bound is 2^63, the first double above the int64 range, hence >=; casting such a value or
    // NaN would be undefined.
    if (t >= 9.2233720368547758e18) return Lim::max();
    if (t <= -9.2233720368547758e18) return Lim::min();
    return static_cast<std::int64_t>(t);
}

}  // namespace game
