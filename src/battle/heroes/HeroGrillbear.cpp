/*
 * Settles who the skill reaches, then gives each chosen unit a blast, a flat heal scaled from the
 * caster's attack and a timed attack buff.
 */
#include "src/battle/heroes/HeroGrillbear.h"

#include <algorithm>

#include "src/battle/heroes/RosterSkill.h"
#include "src/core/utils/ListUtils.h"

namespace game {

void HeroGrillbear::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    std::vector<HeroBattleToon*> chosen;
    const std::vector<HeroBattleToon*> party = RosterSkill::partyUnits();
    while (static_cast<float>(chosen.size()) < getValueSkill(1, 0)) {
        HeroBattleToon* next = ListUtils::getRandomItemWithFilter(party, [this, &chosen](HeroBattleToon* u) {
            return u != this && std::find(chosen.begin(), chosen.end(), u) == chosen.end();
        });
        // With two other heroes and a skill value of 3, both are taken and the caster fills the
        // last place. The break also ends the search when the value asks for still more.
        if (!next) {
            if (std::find(chosen.begin(), chosen.end(), this) == chosen.end()) chosen.push_back(this);
            break;
        }
        chosen.push_back(next);
    }
    const float lifeTime = getSkillLifetime(currentSkillIndex);
    for (HeroBattleToon* unit : chosen) {
        getExplosion(currentSkillIndex + 1, lifeTime, RosterSkill::centre(unit));
        unit->healHp(attackPower * getValueSkill(0, 0), false);
        RosterSkill::atkBuff(unit, getValueSkill(2, 0), getValueSkill(3, 0));
    }
}

}  // namespace game
