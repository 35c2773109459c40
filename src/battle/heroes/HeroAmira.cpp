/*
 * Sorts the party by x at the skill event and treats the first few units; without an enemy in the
 * battle it does nothing.
 */
#include "src/battle/heroes/HeroAmira.h"

#include <algorithm>

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void HeroAmira::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    std::vector<HeroBattleToon*> units = RosterSkill::partyUnits();
    std::stable_sort(units.begin(), units.end(), [](const HeroBattleToon* a, const HeroBattleToon* b) {
        return a->transform()->position().x > b->transform()->position().x;
    });
    // A negative value becomes 0 before the unsigned cast, and a fraction is cut off: 2.7 with
    // four units treats 2, with one unit 1.
    const std::size_t n = std::min(units.size(), static_cast<std::size_t>(std::max(0.0f, getValueSkill(1, 0))));
    const float lifeTime = getSkillLifetime(currentSkillIndex);
    for (std::size_t i = 0; i < n; ++i) {
        HeroBattleToon* unit = units[i];
        getExplosion(currentSkillIndex + 1, lifeTime, RosterSkill::centre(unit));
        // Comes before the shield below, so the reset cannot touch it.
        if (unit->effectBehaviourPassive) unit->effectBehaviourPassive->resetAllSkillEffects();
        unit->healHp(attackPower * getValueSkill(0, 0), false);
        RosterSkill::shield(unit, getValueSkill(2, 0));
    }
}

}  // namespace game
