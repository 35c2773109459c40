/*
 * Spawning checks the design data, finds or makes the pool of that kind, and places a pulled copy
 * before activating it and giving it level and data. Returning works in two stages: the enemy
 * leaves the live list at once and reaches its pool only after a delay. The list therefore holds
 * enemies in play, while the map of pools is kept for later spawns.
 */
#include "src/battle/core/EnemyManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "src/battle/enemies/Enemy.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

ObjectPoolerInactive* EnemyManager::poolOf(int id) const {
    auto it = pools_.find(id);
    // A pool that has been destroyed also reads as null, so getPool then builds a new one over the
    // old entry.
    return it == pools_.end() ? nullptr : it->second.get();
}

// The parent matters only when the pool is made; later spawns of the kind use the existing pool
// wherever it stands.
ObjectPoolerInactive* EnemyManager::getPool(int id, engine::Transform* parent) {
    if (ObjectPoolerInactive* pool = poolOf(id)) return pool;
    auto tpl = ResourcePaths::getTemplateEnemy(id);
    if (!tpl) return nullptr;
    engine::GameObject* host = engine::GameObject::create("PoolEnemy" + std::to_string(id), parent ? parent : transform());
    // The host stays inactive until objectTemplate is set, so the pool is never active without its
    // template.
    host->setActive(false);
    auto* pool = host->addComponent<ObjectPoolerInactive>();
    pool->objectTemplate = tpl.source()->build;
    host->setActive(true);
    pools_[id] = pool;
    return pool;
}

Enemy* EnemyManager::spawnEnemy(Player* player, int level, int id, engine::Transform* parent, engine::Vector3 pos) {
    const EnemyAsset* asset = PersistenceAsset::instance().getEnemy(id);
    ObjectPoolerInactive* pool = asset ? getPool(asset->id, parent) : nullptr;
    if (!pool) {
        engine::Debug::logError("EnemyManager: no enemy " + std::to_string(id) + " in the design data or templates");
        return nullptr;
    }
    engine::GameObject* copy = pool->pullObject(false);
    copy->transform()->setPosition(pos);
    copy->transform()->setParent(pool->transform(), true);
    copy->setActive(true);
    auto* enemy = copy->getComponent<Enemy>();
    enemy->setLevel(level)->setData(player, asset);
    listEnemy_.emplace_back(enemy);
    // Sent last, so that listeners find the enemy already listed with its level and data set.
    EventManager::TriggerEvent(SpawnEnemy{});
    return enemy;
}

void EnemyManager::returnEnemyToPool(Enemy* enemy) {
    // Removed before the delay, so that updateStatsAllEnemy passes over it meanwhile; entries
    // whose enemy is gone are dropped too.
    std::erase_if(listEnemy_, [enemy](const engine::Ref<Enemy>& e) { return !e || e.get() == enemy; });
    engine::Ref<EnemyManager> self(this);
    engine::Ref<Enemy> returned(enemy);
    // Manager and enemy can both be destroyed during the delay, hence the two references.
    ComponentExtensions::invokeDelayed(this, kReturnDelay, [self, returned] {
        if (self && returned) self->pushEnemyToPool(returned.get());
    });
}

void EnemyManager::pushEnemyToPool(Enemy* enemy) {
    // Needs an enemy whose data has been set, as the asset id picks the pool. The scale is put
    // back to 1 for the next spawn.
    if (ObjectPoolerInactive* pool = poolOf(enemy->enemyAsset()->id)) pool->pushObject(enemy->gameObject());
    enemy->transform()->setLocalScale({1, 1, 1});
    enemy->setIsAlive(false);
}

void EnemyManager::updateStatsAllEnemy() {
    for (const auto& e : listEnemy_)
        if (Enemy* enemy = e.get()) enemy->updateAllStat();
}

}  // namespace game
