/*
 * Adds a heal by a share of max HP and a timed shield to the inherited skill.
 */
#include "src/battle/heroes/HeroKingmane.h"

#include "src/battle/heroes/RosterSkill.h"

namespace game {

void HeroKingmane::onTriggerSpineEventSkill() {
    Character::onTriggerSpineEventSkill();
    healHp(getValueSkill(0, 0), true);
    RosterSkill::shield(this, getValueSkill(1, 0));
}

}  // namespace game
