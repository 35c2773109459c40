/*
 * Deals its hit as soon as its data is set, to each listed hero that has a battle unit, without
 * waiting for contact.
 */
#include "src/battle/enemies/SkillE1006.h"

#include "src/battle/GcBattle.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/board/player/RHero.h"

namespace game {

void SkillE1006::setData(Character* character, engine::Vector3 targetPosition) {
    SkillExplosion::setData(character, targetPosition);
    GcBattle* battle = GcBattle::instance();
    if (!battle) return;
    // A copy, so the loop stays valid if a hit changes the battle's own list.
    const std::vector<RHero*> heroes = battle->listHero();
    for (RHero* hero : heroes)
        if (HeroBattleToon* unit = hero ? hero->heroBattleToon() : nullptr) applySkillHit(unit, isCritHit());
}

}  // namespace game
