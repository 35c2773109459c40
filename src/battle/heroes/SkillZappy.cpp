/*
 * Applies the base hit, then turns its damage into one heal amount that each other living hero
 * receives whole, not split among them.
 */
#include "src/battle/heroes/SkillZappy.h"

#include "src/battle/GcBattle.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/heroes/RosterSkill.h"
#include "src/board/player/RHero.h"

namespace game {

// False for a null hero and for one without a unit, so after a true result applyHit can use the
// unit unchecked.
bool SkillZappy::isOtherHero(const RHero* hero) const {
    const HeroBattleToon* unit = hero ? hero->heroBattleToon() : nullptr;
    return unit && unit != character();
}

void SkillZappy::applyHit(Character* target, DamageInfo damageInfo) {
    SkillExplosion::applyHit(target, damageInfo);
    Character* caster = character();
    GcBattle* battle = GcBattle::instance();
    if (!caster || !battle) return;
    // A skill value of 0.2 and a hit of 500 give 100 to each hero.
    const float heal = caster->getValueSkill(2, 0) * static_cast<float>(damageInfo.damage());
    // Held as a local list, so the loop does not depend on the battle's own list while cleanses,
    // blasts and heals run.
    const std::vector<RHero*> heroes = battle->listHero();
    for (RHero* hero : heroes) {
        if (!isOtherHero(hero)) continue;
        HeroBattleToon* unit = hero->heroBattleToon();
        if (!unit->isAlive) continue;
        RosterSkill::cleanse(unit);
        caster->getExplosion(kAllyBlastId, kAllyBlastLifetime, RosterSkill::centre(unit));
        unit->healHp(heal, false);
    }
}

}  // namespace game
