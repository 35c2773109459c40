/*
 * Pulls a pooled effect onto units that take damage, for as long as the component is enabled. Both
 * event handlers lead to onHit, which filters the damage and picks the anchor, and showFxHit does
 * the pull.
 */
#include "src/battle/presentation/PoolerHit.h"

#include "engine/core/GameObject.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/units/Character.h"
#include "src/core/events/EventRegister.h"

namespace game {

void PoolerHit::onEnable() {
    EventRegister::StartEventListener<OnEnemyTakeDamageEvent>(this);
    EventRegister::StartEventListener<OnHeroTakeDamageEvent>(this);
}

void PoolerHit::onDisable() {
    EventRegister::StopEventListener<OnEnemyTakeDamageEvent>(this);
    EventRegister::StopEventListener<OnHeroTakeDamageEvent>(this);
}

void PoolerHit::OnEvent(OnEnemyTakeDamageEvent e) { onHit(e.enemy.get(), e.effectSource); }

void PoolerHit::OnEvent(OnHeroTakeDamageEvent e) { onHit(e.hero.get(), e.effectSource); }

void PoolerHit::onHit(Character* unit, EffectType effectSource) {
    // Damage that carries an effect type was not dealt by a direct blow, so only EffectType::None
    // passes.
    if (!unit || effectSource != EffectType::None) return;
    // A unit without a centre point gets the spark on its own transform.
    showFxHit(unit->centerPoint ? unit->centerPoint : unit->transform());
}

engine::GameObject* PoolerHit::showFxHit(engine::Transform* transform) {
    ObjectPooler* pool = pooler.get();
    if (!pool || !transform) return nullptr;
    return pool->pullObjectNSetPositionParent(transform->position(), transform, true);
}

}  // namespace game
