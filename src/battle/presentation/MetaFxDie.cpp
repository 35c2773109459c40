#include "src/battle/presentation/MetaFxDie.h"

#include "engine/core/GameObject.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/units/Character.h"
#include "src/core/events/EventRegister.h"

namespace game {

void MetaFxDie::onEnable() {
    EventRegister::StartEventListener<OnEnemyDieEvent>(this);
    EventRegister::StartEventListener<OnHeroDieEvent>(this);
}

void MetaFxDie::onDisable() {
    EventRegister::StopEventListener<OnEnemyDieEvent>(this);
    EventRegister::StopEventListener<OnHeroDieEvent>(this);
    waiting_.clear();
}

void MetaFxDie::OnEvent(OnEnemyDieEvent e) {
    // Bosses are the ids above 1000.
    if (Enemy* enemy = e.enemy.get()) schedule(enemy, enemy->characterAsset && enemy->characterAsset->id > kBossIdFloor);
}

void MetaFxDie::OnEvent(OnHeroDieEvent e) {
    if (HeroBattleToon* hero = e.hero.get()) schedule(hero, false);
}

void MetaFxDie::schedule(Character* unit, bool boss) { waiting_.push_back({engine::Ref<Character>(unit), boss, kDelaySeconds}); }

void MetaFxDie::advance(float dt) {
    if (waiting_.empty()) return;
    // Bursts are pulled after the walk: pulling may wake objects whose hooks raise more deaths.
    std::vector<Waiting> due;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        it->left -= dt;
        if (it->left <= 0) {
            due.push_back(*it);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Waiting& w : due) burst(w);
}

void MetaFxDie::burst(const Waiting& w) {
    Character* unit = w.unit.get();
    // A unit already gone (its scene unloaded) has no place to burst at.
    if (!unit) return;
    ObjectPooler* pooler = w.boss ? diePoolerBoss.get() : diePoolerN.get();
    if (!pooler) return;
    engine::Transform* point = unit->centerPoint ? unit->centerPoint : unit->transform();
    pooler->pullObjectNSetPosition(point->position(), true);
}

}  // namespace game
