/*
 * Heals by a flat amount; the cast passes over null as well as non-heroes.
 */
#include "src/battle/heroes/SkillHeal.h"

#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

void SkillHeal::healCaster(Character* caster, float amount) {
    if (auto* hero = dynamic_cast<HeroBattleToon*>(caster)) hero->healHp(amount, false);
}

}  // namespace game
