/*
 * Answers the skill event with a blast and a heal by a share of max HP on the caster, then builds
 * a duplicate-free list of units and shields each.
 */
#include "src/battle/heroes/HeroFaye.h"

#include <algorithm>

#include "src/battle/heroes/RosterSkill.h"
#include "src/core/utils/ListUtils.h"

namespace game {

void HeroFaye::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), RosterSkill::centre(this));
    healHp(getValueSkill(0, 0), true);
    std::vector<HeroBattleToon*> chosen{this};
    const std::vector<HeroBattleToon*> party = RosterSkill::partyUnits();
    // The caster already fills one place, hence the + 1: a skill value of 2 runs until three units
    // are chosen.
    while (static_cast<float>(chosen.size()) < getValueSkill(2, 0) + 1) {
        HeroBattleToon* next = ListUtils::getRandomItemWithFilter(party, [&chosen](HeroBattleToon* u) {
            return std::find(chosen.begin(), chosen.end(), u) == chosen.end();
        });
        // Nobody unchosen is left; without the break the loop would not end.
        if (!next) break;
        chosen.push_back(next);
    }
    for (HeroBattleToon* unit : chosen) RosterSkill::shield(unit, getValueSkill(1, 0));
}

}  // namespace game
