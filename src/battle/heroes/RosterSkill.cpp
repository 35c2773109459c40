/*
 * Gives hero skills a null-tolerant way to reach units and put effects on them. Party and enemy
 * lookups go through the current battle and come back empty or null without one. The effect
 * helpers skip a null unit, so a caller can pass a lookup result straight on.
 */
#include "src/battle/heroes/RosterSkill.h"

#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/board/player/RHero.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

// Heroes without a battle unit are left out, so the list can be shorter than the party but holds
// no null.
std::vector<HeroBattleToon*> RosterSkill::partyUnits() {
    std::vector<HeroBattleToon*> units;
    GcBattle* battle = GcBattle::instance();
    if (!battle) return units;
    for (RHero* hero : battle->listHero())
        if (HeroBattleToon* unit = hero ? hero->heroBattleToon() : nullptr) units.push_back(unit);
    return units;
}

// The fraction of n is cut off, so 2.9 asks for two heroes. A drawn hero without a unit is dropped
// and not redrawn, so fewer than n units may come back.
std::vector<HeroBattleToon*> RosterSkill::randomPartyUnits(float n) {
    GcBattle* battle = GcBattle::instance();
    if (!battle) return {};
    std::vector<HeroBattleToon*> units;
    for (RHero* hero : ListUtils::getRandomList(battle->listHero(), static_cast<int>(n)))
        if (HeroBattleToon* unit = hero ? hero->heroBattleToon() : nullptr) units.push_back(unit);
    return units;
}

Enemy* RosterSkill::randomEnemy() {
    GcBattle* battle = GcBattle::instance();
    return battle ? battle->getRandomEnemy() : nullptr;
}

// Falls back to the transform's position without a centre point, and to the zero vector for null.
engine::Vector3 RosterSkill::centre(const Character* unit) {
    if (!unit) return {};
    return unit->centerPoint ? unit->centerPoint->position() : unit->transform()->position();
}

void RosterSkill::shield(Character* unit, float seconds) {
    if (unit) unit->applyEffectNoStack(EffectType::Shield, 1, seconds, nullptr);
}

void RosterSkill::atkBuff(Character* unit, float value, float seconds) {
    if (unit) unit->applyEffectNoStack(EffectType::AtkBuff, value, seconds, nullptr);
}

void RosterSkill::atkSpeedBuff(Character* unit, float value, float seconds) {
    if (unit) unit->applyEffectNoStack(EffectType::AtkSpeedBuff, value, seconds, nullptr);
}

// The check for a bad effect comes before the reset so that a unit with only good effects keeps
// them.
void RosterSkill::cleanse(Character* unit) {
    if (unit && unit->effectBehaviourPassive && unit->isBadEffect()) unit->effectBehaviourPassive->resetAllSkillEffects();
}

void RosterSkill::removeBadEffects(Character* unit) {
    if (!unit || !unit->effectBehaviourPassive) return;
    for (EffectType t : HeroHelper::badEffects())
        if (unit->isEffectActivating(t)) unit->effectBehaviourPassive->resetSkillEffectType(t);
}

CharacterProjectileModel* RosterSkill::projectile(Character* caster, int skillId, float lifeTime, engine::Vector3 from,
                                                  engine::Vector3 to) {
    // Callers that go on to change the missile must test for null, which a missing caster gives
    // too.
    return caster ? caster->getProjectileExplosion(skillId, lifeTime, from, to) : nullptr;
}

}  // namespace game
